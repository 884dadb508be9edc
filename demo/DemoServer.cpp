#include "DemoServer.h"

#include "DemoApi.h"
#include "DemoFaults.h"
#include "DemoHttp.h"
#include "DemoWorld.h"

#include <httplib.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <atomic>
#include <mutex>
#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcDemo, "ironvale.demo")

namespace {

// Used only when the options bring no keys at all: a single region in the options replaces the
// whole table, not just its own entry.
QHash<QString, QString> defaultKeys()
{
    return {{u"NA"_s, u"a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5"_s},
            {u"EU"_s, u"f9e8d7c6b5a4f3e2d1c0b9a8f7e6d5c4"_s},
            {u"RU"_s, u"0123abcd4567ef890123abcd4567ef89"_s},
            {u"ASIA"_s, u"a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5"_s}};
}

// Arrays of two rather than an object, so that order and repeated names survive: a=1&a=2 becomes
// [["a","1"],["a","2"]].
QJsonArray pairsToJson(const QList<std::pair<QString, QString>> &pairs)
{
    QJsonArray list;
    for (const auto &p : pairs)
        list.append(QJsonArray{p.first, p.second});
    return list;
}

// rfind() from position 0 can match only at the start, which makes it a prefix test. The last form
// is an IPv4 caller seen through an IPv6 socket, such as ::ffff:127.0.0.1.
bool isLoopback(const std::string &address)
{
    return address == "127.0.0.1" || address == "::1" || address.rfind("127.", 0) == 0
           || address.rfind("::ffff:127.", 0) == 0;
}

QByteArray htmlErrorPage(int status)
{
    return QByteArray("<!DOCTYPE html>\n<html><head><title>") + QByteArray::number(status)
           + " Error</title></head><body><h1>Server error</h1><p>The upstream server did not "
             "answer in time. Please try again later.</p><!-- demo fault --></body></html>\n";
}

} // namespace

QJsonObject LoggedRequest::toJson() const
{
    return QJsonObject{{u"method"_s, method}, {u"path"_s, path}, {u"query"_s, pairsToJson(query)},
                       {u"form"_s, pairsToJson(form)}};
}

class DemoServerPrivate
{
public:
    // Members are initialised in the order of their declaration, so options must stay declared
    // above faults: the seed is read from the member after o has been moved from.
    explicit DemoServerPrivate(DemoOptions o) : options(std::move(o)), faults(options.seed)
    {
        if (options.host.isEmpty())
            options.host = u"127.0.0.1"_s;
    }

    // The world and its API, built once: on the server's thread before it
    // answers anything (so a program's start-up does not wait for it), or by
    // the first caller that needs them sooner, which then waits for the build.
    demo::DemoApi &ensureApi()
    {
        // If the build throws, the flag stays unset and the next caller tries again. The API is
        // given the world, so the world comes first here, and its earlier declaration means that
        // it is also destroyed last.
        std::call_once(built, [this] {
            world = std::make_unique<demo::World>(options.seed, options.vehicles);
            api = std::make_unique<demo::DemoApi>(
                *world, options.keys.isEmpty() ? defaultKeys() : options.keys, options.rateLimit);
            api->setGrowth(options.growth);
        });
        return *api;
    }

    void serve(const httplib::Request &req, httplib::Response &res);
    void control(const httplib::Request &req, httplib::Response &res, const QString &path);
    void record(const LoggedRequest &entry);
    // The entry as it may be written out: application keys are secrets, so
    // only the region they belong to is shown.
    QJsonObject redacted(const LoggedRequest &entry) const;
    QString baseFor(const httplib::Request &req) const;
    // A good answer as a fault that rewrites the pages of a list turns it.
    demo::Reply rewritten(const demo::Fault &fault, const LoggedRequest &entry, const demo::PairList &pairs,
                          const demo::Reply &reply, const QString &base);

    // At this size record() drops the oldest tenth, 5000 entries, before it appends, so the
    // trimming comes once in 5000 requests and not with each one.
    static constexpr qsizetype MaxLoggedRequests = 50000;

    DemoOptions options;
    std::once_flag built;
    std::unique_ptr<demo::World> world;
    std::unique_ptr<demo::DemoApi> api;
    demo::FaultSet faults;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::atomic<int> port{0};
    // Raised by start() before the thread exists and lowered by the thread itself, so isRunning()
    // is already true while the world is being built.
    std::atomic<bool> serving{false}; // the thread has ended its listening (or never began it)

    // Guards log and the writes to logFile, since handlers run on many pool threads at once.
    mutable QMutex logMutex;
    QList<LoggedRequest> log;
    QFile logFile;
};

// Gives the start of the absolute addresses in an answer. The caller's own Host header is
// preferred, so that links lead back the way the request came, for example through a host name or
// a forwarded port.
QString DemoServerPrivate::baseFor(const httplib::Request &req) const
{
    // Accepts a name or IPv4 address, or an IPv6 address in brackets, each with an optional port:
    // localhost:8080 and [::1]:8080 pass, while a value with a slash or a space falls back to the
    // configured host.
    static const QRegularExpression hostPattern(u"^[A-Za-z0-9.\\-]+(:[0-9]{1,5})?$|^\\[[0-9A-Fa-f:.]+\\](:[0-9]{1,5})?$"_s);
    const QString host = QString::fromStdString(req.get_header_value("Host"));
    if (!host.isEmpty() && hostPattern.match(host).hasMatch())
        return u"http://"_s + host;
    QString h = options.host;
    // A wildcard address can be bound but names no host to connect to, so loopback takes its
    // place.
    if (h == u"0.0.0.0" || h == u"::")
        h = u"127.0.0.1"_s;
    return u"http://%1:%2"_s.arg(h).arg(port.load());
}

// Works on a copy, so the log in memory keeps the fields as they arrived. It reads api without
// ensureApi() and may therefore be called only once the world is built, as it is from request
// handlers.
QJsonObject DemoServerPrivate::redacted(const LoggedRequest &entry) const
{
    LoggedRequest copy = entry;
    auto hide = [this](QList<std::pair<QString, QString>> &pairs) {
        for (auto &p : pairs) {
            // An empty value stays empty, so the log still tells a request without a key from one
            // with an unknown key.
            if (p.first == u"application_id" && !p.second.isEmpty()) {
                const QString region = api->regionOfKey(p.second);
                p.second = region.isEmpty() ? u"[unknown key]"_s : u"[key %1]"_s.arg(region);
            }
        }
    };
    hide(copy.query);
    hide(copy.form);
    return copy.toJson();
}

void DemoServerPrivate::record(const LoggedRequest &entry)
{
    // Held during the file write too: lines of parallel requests cannot mix, and the file has the
    // same order as the list.
    QMutexLocker lock(&logMutex);
    // The in-memory log keeps the latest requests only; the file keeps all.
    if (log.size() >= MaxLoggedRequests)
        log.remove(0, MaxLoggedRequests / 10);
    log.append(entry);
    // Flushed after each line, so a reader can follow the file while the server runs.
    if (logFile.isOpen()) {
        logFile.write(QJsonDocument(redacted(entry)).toJson(QJsonDocument::Compact) + '\n');
        logFile.flush();
    }
}

// Checks the caller's address first, then the header, then the route. serve() comes here before it
// logs or fires faults, so control calls leave no log entry, and a fault that matches every path
// can still be cleared.
void DemoServerPrivate::control(const httplib::Request &req, httplib::Response &res, const QString &path)
{
    auto json = [&res](int status, const QJsonObject &object) {
        res.status = status;
        const QByteArray body = QJsonDocument(object).toJson(QJsonDocument::Compact);
        res.set_content(body.constData(), size_t(body.size()), "application/json");
    };
    if (!isLoopback(req.remote_addr)) {
        json(403, {{u"error"_s, u"the control routes answer loopback callers only"_s}});
        return;
    }
    // A web page can make a browser send a plain form or text POST anywhere,
    // loopback included, but no custom header without a preflight this server
    // never grants: so every change through these routes must carry one.
    if (req.method != "GET" && req.method != "HEAD" && !req.has_header(DemoServer::ControlHeader)) {
        json(403, {{u"error"_s, u"changes through the control routes need the header %1: 1"_s.arg(
                                    QLatin1StringView(DemoServer::ControlHeader))}});
        return;
    }
    if (path == u"/_control/faults") {
        if (req.method == "GET") {
            json(200, {{u"faults"_s, faults.describe()}});
        } else if (req.method == "DELETE") {
            faults.clear();
            json(200, {{u"faults"_s, QJsonArray()}});
        } else if (req.method == "POST") {
            const QStringList specs = demo::faultLinesInBody(
                QByteArray::fromStdString(req.body),
                QString::fromStdString(req.get_header_value("Content-Type")));
            // Specs are added one at a time: a bad third line is answered with 400, and the two
            // before it stay in force.
            for (const QString &spec : std::as_const(specs)) {
                if (spec.trimmed().isEmpty())
                    continue;
                QString error;
                if (!faults.add(spec, &error)) {
                    json(400, {{u"error"_s, error}});
                    return;
                }
            }
            json(200, {{u"faults"_s, faults.describe()}});
        } else {
            json(405, {{u"error"_s, u"method not allowed"_s}});
        }
        return;
    }
    if (path == u"/_control/log") {
        if (req.method == "DELETE") {
            QMutexLocker lock(&logMutex);
            log.clear();
            json(200, {});
            return;
        }
        QByteArray lines;
        {
            QMutexLocker lock(&logMutex);
            for (const LoggedRequest &entry : std::as_const(log))
                lines += QJsonDocument(redacted(entry)).toJson(QJsonDocument::Compact) + '\n';
        }
        res.set_content(lines.constData(), size_t(lines.size()), "application/x-ndjson");
        return;
    }
    if (path == u"/_control/play") {
        if (req.method != "POST") {
            json(405, {{u"error"_s, u"method not allowed"_s}});
            return;
        }
        // A missing parameter reads as empty text, which fails the conversion and so ends in the
        // 400 below.
        bool idOk = false, battlesOk = false;
        const qint64 account = QString::fromStdString(req.get_param_value("account_id")).toLongLong(&idOk);
        const int battles = QString::fromStdString(req.get_param_value("battles")).toInt(&battlesOk);
        if (!idOk || !battlesOk || battles < 0 || battles > 100000) {
            json(400, {{u"error"_s, u"account_id and battles (0 to 100000) are needed"_s}});
            return;
        }
        api->play(account, battles);
        json(200, {{u"account_id"_s, QString::number(account)}, {u"played"_s, api->played(account)}});
        return;
    }
    if (path == u"/_control/status") {
        // The seed goes out as text because many JSON readers hold numbers as doubles, exact only
        // up to 2^53, and a 64-bit seed can be larger.
        json(200, {{u"seed"_s, QString::number(options.seed)},
                   {u"vehicles"_s, world->vehicles().count()},
                   {u"port"_s, port.load()}});
        return;
    }
    json(404, {{u"error"_s, u"unknown control route"_s}});
}

demo::Reply DemoServerPrivate::rewritten(const demo::Fault &fault, const LoggedRequest &entry,
                                        const demo::PairList &pairs, const demo::Reply &reply,
                                        const QString &base)
{
    const QJsonObject answer = QJsonDocument::fromJson(reply.body).object();
    if (answer.isEmpty())
        return reply;
    const qint64 page = demo::readId(demo::Params(pairs).valueOr(u"page_no"_s, u"1"_s)).value_or(1);
    auto pageAnswer = [&](qint64 other) {
        demo::PairList asked;
        for (const demo::Pair &pair : pairs) {
            if (pair.first != u"page_no")
                asked.append(pair);
        }
        asked.append({u"page_no"_s, QString::number(other)});
        const demo::Reply otherReply = api->handle(entry.method, entry.path, demo::Params(asked), base);
        return QJsonDocument::fromJson(otherReply.body).object();
    };
    return demo::Reply::json(demo::rewriteAnswer(fault, answer, page, pageAnswer));
}

void DemoServerPrivate::serve(const httplib::Request &req, httplib::Response &res)
{
    const QString path = QString::fromStdString(req.path);
    if (path.startsWith(u"/_control/")) {
        control(req, res, path);
        return;
    }

    LoggedRequest entry;
    entry.method = QString::fromStdString(req.method);
    entry.path = path;
    const std::string &target = req.target;
    const auto question = target.find('?');
    if (question != std::string::npos)
        entry.query = demo::parsePairs(QByteArray::fromStdString(target.substr(question + 1)));
    const QString contentType = QString::fromStdString(req.get_header_value("Content-Type"));
    if (contentType.startsWith(u"application/x-www-form-urlencoded", Qt::CaseInsensitive))
        entry.form = demo::parsePairs(QByteArray::fromStdString(req.body));
    record(entry);

    demo::PairList all = entry.query;
    all.append(entry.form);
    const demo::Params params(all);

    using Kind = demo::Fault::Kind;
    const QList<demo::Fault> fired = faults.fire(path);
    int delay = 0;
    const demo::Fault *main = nullptr;
    for (const demo::Fault &f : fired) {
        if (f.kind == Kind::Delay)
            delay += f.delayMs;
        else if (!main)
            main = &f;
    }
    if (delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));

    demo::Reply reply;
    if (main && main->kind == Kind::Status) {
        reply = demo::Reply::text(main->status, "text/plain; charset=utf-8",
                                  "Error " + QByteArray::number(main->status) + "\n");
    } else if (main && main->kind == Kind::Html) {
        reply = demo::Reply::text(main->status, "text/html; charset=utf-8", htmlErrorPage(main->status));
    } else if (main && main->kind == Kind::ApiError) {
        reply = demo::Reply::json(demo::errorEnvelope(main->apiCode, main->apiMessage));
    } else {
        reply = api->handle(entry.method, path, params, baseFor(req));
        if (main && main->kind == Kind::ContentType)
            reply.contentType = main->contentType;
        if (main && main->rewritesAnswer() && reply.status == 200)
            reply = rewritten(*main, entry, all, reply, baseFor(req));
    }

    res.status = reply.status;
    if (reply.status == 200 && !reply.etag.isEmpty()) {
        res.set_header("Cache-Control", reply.cacheControl.toStdString());
        res.set_header("ETag", reply.etag.toStdString());
        if (req.get_header_value("If-None-Match") == reply.etag.toStdString()) {
            res.status = 304; // the client's copy is still this one
            return;
        }
    }
    if (main && (main->kind == Kind::Drop || main->kind == Kind::Truncate)) {
        // Promise the whole body, send none or half of it, then hang up.
        const auto body = std::make_shared<QByteArray>(reply.body);
        const size_t cut = main->kind == Kind::Drop ? 0 : size_t(body->size() / 2);
        res.set_content_provider(size_t(qMax<qsizetype>(1, body->size())), reply.contentType.toStdString(),
                                 [body, cut](size_t, size_t, httplib::DataSink &sink) {
                                     if (cut > 0)
                                         sink.write(body->constData(), cut);
                                     return false;
                                 });
        return;
    }
    if (main && main->kind == Kind::Trickle) {
        // The whole body promised, one byte at a time with a pause before each.
        const auto body = std::make_shared<QByteArray>(reply.body);
        const int pause = main->delayMs;
        res.set_content_provider(size_t(body->size()), reply.contentType.toStdString(),
                                 [body, pause](size_t offset, size_t, httplib::DataSink &sink) {
                                     std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                                     return sink.write(body->constData() + offset, 1);
                                 });
        return;
    }
    if (main && main->kind == Kind::Pad && main->padBytes > reply.body.size()) {
        // The answer, then zero bytes up to the size asked for.
        const auto body = std::make_shared<QByteArray>(reply.body);
        res.set_content_provider(size_t(main->padBytes), reply.contentType.toStdString(),
                                 [body](size_t offset, size_t length, httplib::DataSink &sink) {
                                     static const std::string zeros(64 * 1024, '\0');
                                     if (offset < size_t(body->size()))
                                         return sink.write(body->constData() + offset, size_t(body->size()) - offset);
                                     return sink.write(zeros.data(), std::min(length, zeros.size()));
                                 });
        return;
    }
    res.set_content(reply.body.constData(), size_t(reply.body.size()), reply.contentType.constData());
}

// A fault spec that does not parse is reported and skipped; the server is still created with the
// rest.
DemoServer::DemoServer(DemoOptions options) : d(std::make_unique<DemoServerPrivate>(std::move(options)))
{
    for (const QString &spec : std::as_const(d->options.faults)) {
        QString error;
        if (!d->faults.add(spec, &error))
            qCWarning(lcDemo, "ignored fault \"%s\": %s", qPrintable(spec), qPrintable(error));
    }
}

DemoServer::~DemoServer()
{
    stop();
}

bool DemoServer::start()
{
    if (isRunning())
        return true;
    if (!d->options.logFile.isEmpty() && !d->logFile.isOpen()) {
        d->logFile.setFileName(d->options.logFile);
        if (!d->logFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            qCWarning(lcDemo, "cannot write the request log %s", qPrintable(d->options.logFile));
    }
    d->server = std::make_unique<httplib::Server>();
    httplib::Server &svr = *d->server;
    // A connection held open between requests keeps its thread. The app alone
    // holds up to six per network manager (its API client, the picture loader)
    // and the web engine as many again; with too few threads a new connection
    // waits for an idle one to time out (two seconds) before it is served.
    svr.new_task_queue = [] { return new httplib::ThreadPool(64); };
    svr.set_keep_alive_timeout(2);
    svr.set_keep_alive_max_count(100);
    svr.set_tcp_nodelay(true); // headers and body go out in separate writes
    // Address reuse for quick restarts, but no port sharing: a taken port must
    // make start() fail rather than split the requests between two servers.
    svr.set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char *>(&yes), sizeof(yes));
    });
    const auto handler = [this](const httplib::Request &req, httplib::Response &res) { d->serve(req, res); };
    // A POST (or PUT, PATCH, DELETE) without a body, as `curl -X POST URL`
    // sends it, has neither a length nor chunks: served here as an empty body,
    // since the body reader would refuse it as a bad request.
    svr.set_pre_routing_handler([this](const httplib::Request &req, httplib::Response &res) {
        if (req.method == "GET" || req.method == "HEAD" || req.method == "OPTIONS"
            || req.has_header("Content-Length") || req.has_header("Transfer-Encoding"))
            return httplib::Server::HandlerResponse::Unhandled;
        d->serve(req, res);
        return httplib::Server::HandlerResponse::Handled;
    });
    svr.Get(".*", handler);
    svr.Post(".*", handler);
    svr.Put(".*", handler);
    svr.Delete(".*", handler);
    svr.Patch(".*", handler);

    const std::string host = d->options.host.toStdString();
    int port = -1;
    if (d->options.port == 0)
        port = svr.bind_to_any_port(host);
    else if (svr.bind_to_port(host, d->options.port))
        port = d->options.port;
    if (port <= 0) {
        qCWarning(lcDemo, "cannot listen on %s:%d", host.c_str(), d->options.port);
        d->server.reset();
        return false;
    }
    d->port = port;
    // The port is bound and listening: a connection made now waits in its queue
    // until the world is built and the thread serves it.
    d->serving = true;
    d->thread = std::thread([this, &svr] {
        d->ensureApi();
        svr.listen_after_bind();
        d->serving = false;
    });
    qCInfo(lcDemo, "demo backend on %s (seed %llu, %d vehicles)", qPrintable(baseUrl().toString()),
           static_cast<unsigned long long>(d->options.seed), d->options.vehicles);
    return true;
}

// Does nothing when no server exists. During the build it waits for the world to be finished; the
// wait also ends when the thread has already left its listening, since serving is then false.
void DemoServer::stop()
{
    if (!d->server)
        return;
    // A stop before the thread listens would be lost: wait until it does.
    while (d->serving && !d->server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    d->server->stop();
    if (d->thread.joinable())
        d->thread.join();
    d->server.reset();
    d->port = 0;
}

bool DemoServer::isRunning() const
{
    return d->server && d->serving;
}

int DemoServer::port() const
{
    return d->port;
}

QUrl DemoServer::baseUrl() const
{
    QString host = d->options.host;
    if (host == u"0.0.0.0" || host == u"::")
        host = u"127.0.0.1"_s;
    QUrl url;
    url.setScheme(u"http"_s);
    url.setHost(host);
    url.setPort(d->port);
    return url;
}

bool DemoServer::addFault(const QString &spec, QString *error)
{
    return d->faults.add(spec, error);
}

// Parses with no place for the result, so only the verdict and the error text come back.
bool DemoServer::isValidFault(const QString &spec, QString *error)
{
    return demo::Fault::parse(spec, nullptr, error);
}

void DemoServer::waitForWorld()
{
    d->ensureApi();
}

// Can be called before the server's thread has built the world, so it goes through ensureApi() and
// may wait.
void DemoServer::playBattles(qint64 accountId, int battles)
{
    d->ensureApi().play(accountId, battles);
}

void DemoServer::clearFaults()
{
    d->faults.clear();
}

// A copy taken under the lock, so the caller can walk it while requests keep coming. Application
// keys are in it as received, unlike in the file.
QList<LoggedRequest> DemoServer::requestLog() const
{
    QMutexLocker lock(&d->logMutex);
    return d->log;
}

// Empties the list in memory; lines already written to the file stay.
void DemoServer::clearRequestLog()
{
    QMutexLocker lock(&d->logMutex);
    d->log.clear();
}
