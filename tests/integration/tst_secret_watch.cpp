// The secret watch every integration test runs under finds a key wherever it
// shows: a debug line (not printed, still read), a line a test captured, an
// alert's text, a cache file, the settings file; in any letter case.
#include "LogCapture.h"
#include "SecretWatch.h"
#include "TestServices.h"

#include <QtTest>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcWatched, "ironvale.watched")

namespace {
// Not a key of the configuration: the rig's own check at its end stays quiet.
const QString Key = u"5ecre7feedc0de5ecre7feedc0de0000"_s;
} // namespace

class TestSecretWatch : public QObject
{
    Q_OBJECT

private slots:
    void findsTheKey_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("found");
        QTest::newRow("debug line") << u"debug"_s << u"log: ironvale.watched: sent <redacted>"_s;
        QTest::newRow("captured line") << u"captured"_s << u"log: ironvale.watched: sent <redacted>"_s;
        QTest::newRow("alert") << u"alert"_s << u"alert: Failed <redacted>"_s;
        QTest::newRow("cache file") << u"cache"_s << u"cache/k.dat"_s;
        QTest::newRow("settings file") << u"settings"_s << u"defaults.ini"_s;
        QTest::newRow("upper case") << u"upper"_s << u"log: ironvale.watched: <redacted>"_s;
        QTest::newRow("half a key") << u"half"_s << QString();
    }
    void findsTheKey()
    {
        QFETCH(QString, where);
        QFETCH(QString, found);
        QVERIFY(SecretWatch::isActive());
        TestServices t;
        if (where == u"debug") {
            qCDebug(lcWatched).noquote() << "sent" << Key;
        } else if (where == u"captured") {
            LogCapture log;
            qCDebug(lcWatched).noquote() << "sent" << Key;
            QVERIFY(log.all().contains(Key));
        } else if (where == u"alert") {
            AlertRequest alert;
            alert.title = u"Failed "_s + Key;
            t.alerts.present(alert);
        } else if (where == u"cache") {
            t.cache.save(u"k.dat"_s, QJsonObject{{u"q"_s, QString(u"application_id="_s + Key)}});
            t.cache.waitForWrites();
        } else if (where == u"settings") {
            t.defaults.setObject(u"last"_s, Key);
            QVERIFY(t.defaults.synchronize());
        } else if (where == u"upper") {
            qCDebug(lcWatched).noquote() << Key.toUpper();
        } else {
            qCDebug(lcWatched).noquote() << Key.left(16);
        }
        const QStringList leaks = SecretWatch::leaks({Key}, &t.alerts, {t.dir.path()});
        if (found.isEmpty()) {
            QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(u", "_s)));
        } else {
            QCOMPARE(leaks.size(), 1);
            QVERIFY2(leaks.first().endsWith(found), qPrintable(leaks.first()));
        }
        t.alerts.dismissCurrent();
    }
    // Each integration test gets the check without asking: a configured key
    // in a log line fails the running test as its rig goes.
    void failsTheTestAsTheRigGoes()
    {
        auto t = std::make_unique<TestServices>();
        qCDebug(lcWatched).noquote() << u"GET /ivl/account/list/?application_id="_s + t->config.secrets().first();
        QEXPECT_FAIL("", "the key in the debug line fails the test", Continue);
        t.reset();
    }
};

QTEST_MAIN(TestSecretWatch)
#include "tst_secret_watch.moc"
