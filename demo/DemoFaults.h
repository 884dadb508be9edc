#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include "DemoRandom.h"

namespace demo {

// One switched-on fault. Spec text: "key=value" pairs joined by ";", e.g.
//   route=/ivl/account/list/;kind=status;status=503;count=2
// Keys: route (exact path, a prefix ending in "*", or "*" / absent for every
// route), kind (status, delay, drop, truncate, contenttype, html, apierror,
// trickle, pad), status, ms (delay; trickle: between bytes), count (next N
// matching requests), fraction (0..1 of them), code and message (apierror),
// type (contenttype), bytes (pad).
struct Fault
{
    enum class Kind { Status, Delay, Drop, Truncate, ContentType, Html, ApiError, Trickle, Pad };

    QString spec;
    QString route; // empty: every route
    bool prefix = false;
    Kind kind = Kind::Status;
    int status = 503;
    int delayMs = 1000;
    int remaining = -1; // -1: until cleared
    double fraction = 1.0;
    int apiCode = 504;
    QString apiMessage = QStringLiteral("SOURCE_NOT_AVAILABLE");
    QByteArray contentType = "text/html; charset=utf-8";
    qint64 padBytes = 16 * 1024 * 1024;

    bool matches(const QString &path) const;
    static bool parse(const QString &spec, Fault *fault, QString *error);
};

// The fault lines a POST to the fault control route carries: the `spec` pairs
// of a form body, otherwise the body itself, one fault per line (so that
// `curl --data 'route=…;kind=…'`, which labels its text a form, works as typed).
QStringList faultLinesInBody(const QByteArray &body, const QString &contentType);

// The faults in force; shared by every request thread.
class FaultSet
{
public:
    explicit FaultSet(quint64 seed) : m_rng(mix(seed, 0xFA17ull)) {}

    bool add(const QString &spec, QString *error);
    void clear();
    // The faults that fire for this request (each fired one is used up by one
    // of its count). Several delays add up; of the others the first wins.
    QList<Fault> fire(const QString &path);
    QJsonArray describe() const;

private:
    mutable QMutex m_mutex;
    QList<Fault> m_faults;
    Rng m_rng;
};

} // namespace demo
