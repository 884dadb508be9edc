// ironvale-demo-server: the demo backend on its own.
#include "DemoServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

// Option values are checked before the server is built; a rejected one returns 2 with a message on
// stderr.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"ironvale-demo-server"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(IRONVALE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Serves a generated Ironvale world: game API, content server, feeds, store search, web pages and images."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption port(u"port"_s, u"Port to listen on; 0 picks a free one (default)."_s, u"N"_s, u"0"_s);
    const QCommandLineOption host(u"host"_s, u"Address to listen on (default 127.0.0.1)."_s, u"ADDRESS"_s,
                                  u"127.0.0.1"_s);
    const QCommandLineOption seed(u"seed"_s, u"Seed of the world (default 1)."_s, u"N"_s, u"1"_s);
    const QCommandLineOption vehicles(u"vehicles"_s, u"Number of vehicles, up to 100000 (default 600)."_s,
                                      u"N"_s, u"600"_s);
    const QCommandLineOption rate(u"rate-limit"_s, u"Requests per second per key; 0 is off (default)."_s,
                                  u"N"_s, u"0"_s);
    const QCommandLineOption log(u"log"_s, u"Append every request to FILE as JSON lines."_s, u"FILE"_s);
    const QCommandLineOption fault(u"fault"_s, u"Switch a fault on (repeatable), e.g. kind=status;status=503;count=2."_s,
                                   u"SPEC"_s);
    const QCommandLineOption key(u"key"_s, u"Accepted application key of a region (repeatable), e.g. EU=f9e8..."_s,
                                 u"REGION=KEY"_s);
    const QCommandLineOption growth(u"grow"_s, u"Battles every account plays before each of its information answers (default 0)."_s,
                                    u"N"_s, u"0"_s);
    parser.addOptions({port, host, seed, vehicles, rate, log, fault, key, growth});
    // Ends the process itself for --help, --version and unknown options, so the code below runs
    // only with options that parsed.
    parser.process(app);

    DemoOptions options;
    bool ok = true;
    auto fail = [](const QString &message) {
        std::fprintf(stderr, "ironvale-demo-server: %s\n", qPrintable(message));
        return 2;
    };
    // Text that is no number also converts to 0, which is a valid port here, so ok has to be
    // tested as well as the range.
    options.port = parser.value(port).toInt(&ok);
    if (!ok || options.port < 0 || options.port > 65535)
        return fail(u"bad --port"_s);
    options.host = parser.value(host);
    options.seed = parser.value(seed).toULongLong(&ok);
    if (!ok)
        return fail(u"bad --seed"_s);
    options.vehicles = parser.value(vehicles).toInt(&ok);
    if (!ok || options.vehicles < 0 || options.vehicles > 100000)
        return fail(u"--vehicles takes 0 to 100000"_s);
    // Read as a double, so a fraction such as 0.5 is accepted.
    options.rateLimit = parser.value(rate).toDouble(&ok);
    if (!ok || options.rateLimit < 0)
        return fail(u"bad --rate-limit"_s);
    options.growth = parser.value(growth).toInt(&ok);
    if (!ok || options.growth < 0 || options.growth > 100000)
        return fail(u"--grow takes 0 to 100000"_s);
    options.logFile = parser.value(log);
    options.faults = parser.values(fault);
    for (const QString &pair : parser.values(key)) {
        const qsizetype eq = pair.indexOf(u'=');
        // The test turns away both a missing '=' (-1) and an empty region (0). Only the first '='
        // splits, so a key may hold more of them: "eu=a=b" gives region EU and key "a=b".
        if (eq <= 0)
            return fail(u"--key takes REGION=KEY"_s);
        options.keys.insert(pair.left(eq).toUpper(), pair.mid(eq + 1));
    }

    // Each spec is tried before the server exists, so a bad one is reported with its own reason
    // and no port is opened.
    for (const QString &spec : std::as_const(options.faults)) {
        QString error;
        if (!DemoServer::isValidFault(spec, &error))
            return fail(u"bad --fault \"%1\": %2"_s.arg(spec, error));
    }
    DemoServer server(options);
    if (!server.start())
        return fail(u"cannot listen on %1:%2"_s.arg(options.host).arg(options.port));
    // The port goes on the first line and the base URL on the second, so a program that started
    // this one with port 0 can read where to connect.
    std::printf("%d\n%s\n", server.port(), qPrintable(server.baseUrl().toString()));
    // Output to a pipe is held back in a buffer, and exec() blocks until the program quits;
    // without the flush a reader would wait for these lines.
    std::fflush(stdout);
    return app.exec();
}
