#pragma once

// A small blocking client for the demo backend's tests: raw query strings and
// form bodies, so the tests control exactly what goes on the wire.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

struct DemoAnswer
{
    bool transportOk = false; // false: no complete answer (connection dropped, body cut)
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    QJsonObject json;   // the body as an object, when it is one
    bool isJson = false;
};

using DemoPairs = QList<std::pair<QString, QString>>;

class DemoClient
{
public:
    static inline const QString NaKey = QStringLiteral("a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5");
    static inline const QString EuKey = QStringLiteral("f9e8d7c6b5a4f3e2d1c0b9a8f7e6d5c4");

    explicit DemoClient(int port) : m_port(port) {}

    // Pairs are percent-encoded in the given order.
    static QByteArray encode(const DemoPairs &pairs);

    DemoAnswer get(const QString &path, const DemoPairs &query = {}) const;
    DemoAnswer getRaw(const QByteArray &target) const;
    DemoAnswer post(const QString &path, const DemoPairs &form) const;
    DemoAnswer request(const QByteArray &method, const QByteArray &target, const QByteArray &body = {},
                       const QByteArray &contentType = {}) const;
    // A game API request with the NA key and the given pairs after it.
    DemoAnswer api(const QString &path, const DemoPairs &query = {}) const;

private:
    int m_port;
};
