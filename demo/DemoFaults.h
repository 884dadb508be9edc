#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include "DemoRandom.h"

#include <functional>

namespace demo {

// One switched-on fault. Spec text: "key=value" pairs joined by ";", e.g.
//   route=/ivl/account/list/;kind=status;status=503;count=2
// Keys: route (exact path, a prefix ending in "*", or "*" / absent for every
// route), kind (status, delay, drop, truncate, contenttype, html, apierror,
// trickle, pad, and for the pages of a list: emptydata, sameids, shift, total),
// status, ms (delay; trickle: between bytes), count (next N matching requests),
// after (let the first N matching requests pass), fraction (0..1 of them), code
// and message (apierror), type (contenttype), bytes (pad), by (shift), total and
// step (total).
struct Fault
{
    enum class Kind { Status, Delay, Drop, Truncate, ContentType, Html, ApiError, Trickle, Pad,
                      EmptyData, SameIds, Shift, Total };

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
    int after = 0;      // matching requests still to let pass
    int shiftBy = 7;    // records each page starts earlier (shift)
    qint64 total = -1;  // meta.total to announce (total); -1: the answer's own
    qint64 step = 0;    // added to the total for each answer rewritten before
    int fired = 0;      // answers this fault was used on before this one
    qint64 padBytes = qint64(16) * 1024 * 1024;

    bool matches(const QString &path) const;
    // A kind that rewrites a good answer of the game API rather than replacing it.
    bool rewritesAnswer() const;
    static bool parse(const QString &spec, Fault *fault, QString *error);
};

// A good answer of the game API (an "ok" envelope) for page `page` of a list,
// as a rewriting fault turns it: `pageAnswer` gives the untouched answer of
// another page. Any other answer stays as it is.
QJsonObject rewriteAnswer(const Fault &fault, const QJsonObject &answer, qint64 page,
                          const std::function<QJsonObject(qint64 page)> &pageAnswer);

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
