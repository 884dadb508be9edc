#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

// The bundled backend: a real HTTP server on loopback that answers every
// request the app makes (game API, content server, feeds, store search, web
// pages, images) from a seeded, generated game world.
struct DemoOptions
{
    quint64 seed = 1;
    int vehicles = 600;
    QString host = QStringLiteral("127.0.0.1");
    int port = 0;            // 0: a free port
    double rateLimit = 0;    // requests per second per key; 0: off
    QString logFile;         // JSON lines of every request, when set
    QStringList faults;      // fault specs, as given on the command line
    int growth = 0;          // battles every account plays before each of its information answers
    // Accepted application keys by region code ("NA", "EU", "RU", "ASIA").
    // Empty: the built-in defaults of Config.
    QHash<QString, QString> keys;
};

// One received request, as it arrived.
struct LoggedRequest
{
    QString method;
    QString path;
    QList<std::pair<QString, QString>> query; // in order received
    QList<std::pair<QString, QString>> form;  // in order received
    QJsonObject toJson() const;
};

class DemoServerPrivate;

class DemoServer
{
public:
    // The header every POST and DELETE to the control routes carries (any
    // value); a request without it is refused, whatever its body.
    static constexpr const char *ControlHeader = "X-Ironvale-Control";

    explicit DemoServer(DemoOptions options = {});
    ~DemoServer(); // stops

    // Binds and serves on a thread of its own; false when the port cannot be bound.
    // The port takes connections at once; the first answers wait until the
    // generated world is built (on that thread).
    bool start();
    // Returns once the world is built (builds it now if nothing has yet): for
    // measurements that must not count its building.
    void waitForWorld();
    void stop();
    bool isRunning() const;
    int port() const;
    // "http://127.0.0.1:<port>": Config::pointAt takes this.
    QUrl baseUrl() const;

    // Fault injection, as the control route takes it (see README): e.g.
    // "route=/ivl/account/list/;kind=status;status=503;count=2".
    bool addFault(const QString &spec, QString *error = nullptr);
    void clearFaults();
    static bool isValidFault(const QString &spec, QString *error = nullptr);

    // `battles` more battles of the account in its next answers (also the
    // control route POST /_control/play?account_id=N&battles=K).
    void playBattles(qint64 accountId, int battles);

    QList<LoggedRequest> requestLog() const;
    void clearRequestLog();

private:
    std::unique_ptr<DemoServerPrivate> d;
};
