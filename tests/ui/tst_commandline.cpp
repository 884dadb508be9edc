// The built program as a user starts it: answers that need no display, refused
// settings and folders that end the run at once, and a tour on a profile of its own against a separate
// server. Each run gets a home of its own, which must stay untouched.

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

struct Run
{
    int exitCode = -1;
    bool finished = false;
    QString out;
    QString err;
};

// Every file under `folder`, relative to it.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString home() const { return m_dir.filePath(u"home"_s); }

    // The program with HOME and the XDG folders in the test's home; `display`
    // false: a platform that needs a display, and none to connect to.
    QProcessEnvironment environment(bool display) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &name : env.keys()) {
            if (name.startsWith(u"IRONVALE_"_s))
                env.remove(name);
        }
        env.insert(u"HOME"_s, home());
        env.insert(u"XDG_CONFIG_HOME"_s, home() + u"/.config"_s);
        env.insert(u"XDG_DATA_HOME"_s, home() + u"/.local/share"_s);
        env.insert(u"XDG_CACHE_HOME"_s, home() + u"/.cache"_s);
        env.remove(u"DISPLAY"_s);
        env.remove(u"WAYLAND_DISPLAY"_s);
        env.insert(u"QT_QPA_PLATFORM"_s, display ? u"offscreen"_s : u"xcb"_s);
        return env;
    }

    Run run(const QStringList &arguments, const QProcessEnvironment &env, int waitMs)
    {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(IRONVALE_APP), arguments);
        Run result;
        if (!process.waitForStarted(10000))
            return result;
        result.finished = process.waitForFinished(waitMs);
        if (!result.finished) {
            process.kill();
            process.waitForFinished();
        }
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        result.err = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
    }
    void init()
    {
        QDir(home()).removeRecursively();
        QVERIFY(QDir().mkpath(home()));
    }

    void answersAtOnce_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("variables"); // NAME=VALUE
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output"); // on standard output (exit 0) or error
        // --help and --version answer on a machine without a display; the
        // others end at once, before any window.
        QTest::newRow("--help") << QStringList{u"--help"_s} << QStringList() << 0
                                << u"Usage: .*--profile <DIR>"_s;
        QTest::newRow("--version") << QStringList{u"--version"_s} << QStringList() << 0
                                   << u"ironvale "_s + QRegularExpression::escape(QStringLiteral(IRONVALE_VERSION));
        QTest::newRow("port out of range") << QStringList{u"--set"_s, u"demo.port=70000"_s}
                                           << QStringList() << 1 << u"demo\\.port"_s;
        QTest::newRow("host from the environment")
            << QStringList() << QStringList{u"IRONVALE_API_EU_HOST=api.ironvale.eu"_s} << 1
            << u"api\\.eu\\.host.*http or https"_s;
        QTest::newRow("unknown option") << QStringList{u"--bogus"_s} << QStringList() << 1
                                        << u"bogus"_s;
        QTest::newRow("bare port as the backend") << QStringList{u"--backend"_s, u"43705"_s}
                                                  << QStringList() << 1 << u"--backend.*43705"_s;
        QTest::newRow("browser load limit not a number")
            << QStringList{u"--set"_s, u"browser.loadlimit=abc"_s} << QStringList() << 1
            << u"browser\\.loadlimit"_s;
        QTest::newRow("browser load limit from the environment")
            << QStringList() << QStringList{u"IRONVALE_BROWSER_LOADLIMIT=1e20"_s} << 1
            << u"browser\\.loadlimit"_s;
        QTest::newRow("tour folder that can not be made")
            << QStringList{u"--tour"_s, u"/dev/null/tour"_s} << QStringList() << 1
            << u"/dev/null/tour can not be created"_s;
        QTest::newRow("profile folder that can not be made")
            << QStringList{u"--profile"_s, u"/dev/null/profile"_s} << QStringList() << 1
            << u"/dev/null/profile can not be created"_s;
    }
    void answersAtOnce()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, variables);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QProcessEnvironment env = environment(exitCode != 0);
        for (const QString &variable : variables)
            env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        // A hang is a failure too: these answer at once.
        const Run result = run(arguments, env, 30000);
        QVERIFY2(result.finished, "the program did not end");
        QCOMPARE(result.exitCode, exitCode);
        const QString text = exitCode == 0 ? result.out : result.err;
        QVERIFY2(QRegularExpression(output, QRegularExpression::DotMatchesEverythingOption)
                     .match(text)
                     .hasMatch(),
                 qPrintable(result.out + result.err));
        QCOMPARE(filesUnder(home()), QStringList());
    }

    void tourOnAProfileAgainstAServerOfItsOwn()
    {
        QProcess server;
        server.start(QStringLiteral(IRONVALE_DEMO_SERVER), {u"--port"_s, u"0"_s});
        QVERIFY(server.waitForStarted(10000));
        const auto stop = qScopeGuard([&server] {
            server.kill();
            server.waitForFinished();
        });
        QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 30000);
        const int port = server.readLine().trimmed().toInt();
        QVERIFY(port > 0);
        const QString backend = u"http://127.0.0.1:%1"_s.arg(port);

        const QString profile = m_dir.filePath(u"profile"_s);
        const QString pictures = m_dir.filePath(u"pictures"_s);
        QStringList arguments{u"--tour"_s, pictures, u"--profile"_s, profile, u"--backend"_s, backend};
        const Run result = run(arguments, environment(true), 1700 * 1000);
        QVERIFY2(result.finished && result.exitCode == 0, qPrintable(result.out + result.err));

        // No in-process demo backend: the screens came from the server given.
        QVERIFY2(!result.err.contains(u"Demo backend at"_s), qPrintable(result.err));
        // The server's own record of what it answered.
        QTcpSocket socket;
        socket.connectToHost(u"127.0.0.1"_s, quint16(port));
        QVERIFY(socket.waitForConnected(5000));
        socket.write("GET /_control/log HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
        QByteArray log;
        while (socket.waitForReadyRead(5000))
            log += socket.readAll();
        QVERIFY2(log.contains("/ivl/encyclopedia/vehicles/"), log.left(2000).constData());

        // Every file of the run in the profile (or the pictures), none in the home.
        QCOMPARE(filesUnder(home()), QStringList());
        const QStringList kept = filesUnder(profile);
        QVERIFY2(kept.contains(u"ironvale.ini"_s), qPrintable(kept.join(u' ')));
        QVERIFY2(kept.contains(u"cache/hullbook.dat"_s), qPrintable(kept.join(u' ')));
        QVERIFY2(kept.filter(QRegularExpression(u"^images/"_s)).size() > 0,
                 qPrintable(kept.join(u' ')));
        QVERIFY(filesUnder(pictures).size() > 10);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
