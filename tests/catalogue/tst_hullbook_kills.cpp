// The catalogue's cache survives a kill at any moment: a child process runs
// the real download and save against the demo backend and is killed, again
// and again, at moments spread over its whole run and packed around the
// completion (when the new file is written, the other caches purged and the
// count stored). After every kill each cache file is absent or whole, a
// stored count stands beside a whole catalogue, and the next start recovers:
// it opens the catalogue or downloads it.
#include "DemoServer.h"

#include "cache/DataCache.h"
#include "services/UserDefaults.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int Vehicles = 600;
constexpr int Kills = 120;

// Everything wrong with the cache folder `folder`; empty when all is well.
QStringList cacheProblems(const QString &folder)
{
    QStringList problems;
    const QDir cache(folder + u"/cache"_s);
    for (const QString &name : cache.entryList({u"*.dat"_s}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(cache.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            problems << name + u": unreadable"_s;
            continue;
        }
        const std::optional<QJsonValue> document = DataCache::decode(file.readAll());
        if (!document)
            problems << name + u": damaged"_s;
        else if (name == DataCache::Hullbook && document->toObject().size() != Vehicles)
            problems << name + u": %1 vehicles"_s.arg(document->toObject().size());
    }
    UserDefaults defaults(folder + u"/defaults.ini"_s);
    const qint64 count = defaults.integerForKey(UserDefaults::HullbookCount);
    if (count != 0 && count != Vehicles)
        problems << u"stored count %1"_s.arg(count);
    if (count != 0 && !QFileInfo(cache.filePath(DataCache::Hullbook)).isFile())
        problems << u"a stored count without its file"_s;
    return problems;
}

// Another screen's cache, which a completed download purges.
void storeGuides(const QString &folder)
{
    QDir().mkpath(folder + u"/cache"_s);
    QFile file(folder + u"/cache/"_s + DataCache::Guides);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(DataCache::encode(QJsonArray{QJsonObject{{u"title"_s, u"a guide"_s}}}));
}

} // namespace

class TestHullbookKills : public QObject
{
    Q_OBJECT

    DemoServer server{[] {
        DemoOptions o;
        o.vehicles = Vehicles;
        return o;
    }()};
    QTemporaryDir dir;

    std::unique_ptr<QProcess> start(int reloads)
    {
        auto child = std::make_unique<QProcess>();
        child->setProgram(QStringLiteral(HULLBOOK_KILL_CHILD));
        child->setArguments({dir.path(), server.baseUrl().toString(), QString::number(reloads)});
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start();
        return child;
    }
    // Every line the child printed so far checks out.
    static void checkSaid(QProcess &child, QStringList *said)
    {
        while (child.canReadLine()) {
            const QString line = QString::fromUtf8(child.readLine()).trimmed();
            said->append(line);
            if (line.startsWith(u"opened"_s))
                QCOMPARE(line, u"opened %1"_s.arg(Vehicles)); // the next start recovered
            QVERIFY2(line != u"failed"_s, "a download failed");
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.start());
        QVERIFY(dir.isValid());
        QVERIFY(QFileInfo(QStringLiteral(HULLBOOK_KILL_CHILD)).isExecutable());
    }

    void killedAtAnyMomentRecovers()
    {
        // One run without a kill: how long a download and two reloads take.
        QElapsedTimer clock;
        clock.start();
        auto first = start(2);
        QVERIFY(first->waitForFinished(60000));
        QCOMPARE(first->exitCode(), 0);
        QStringList said;
        checkSaid(*first, &said);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(said, (QStringList{u"opened %1"_s.arg(Vehicles), u"completed"_s, u"stored"_s,
                                    u"completed"_s, u"stored"_s}));
        const qint64 span = qMax<qint64>(clock.elapsed(), 200);
        QVERIFY2(cacheProblems(dir.path()).isEmpty(), qPrintable(cacheProblems(dir.path()).join(u", "_s)));

        int killed = 0, afterCompletion = 0;
        for (int kill = 0; kill < Kills; ++kill) {
            if (kill % 7 == 0)
                storeGuides(dir.path());
            // Even kills at moments spread over the whole run; odd ones a few
            // milliseconds after a download reports its completion.
            const bool atCompletion = kill % 2 == 1;
            auto child = start(3);
            QVERIFY(child->waitForStarted(10000));
            said.clear();
            if (atCompletion) {
                QElapsedTimer wait;
                wait.start();
                while (!said.contains(u"completed"_s) && child->state() == QProcess::Running
                       && wait.elapsed() < 30000) {
                    child->waitForReadyRead(50);
                    checkSaid(*child, &said);
                    if (QTest::currentTestFailed())
                        return;
                }
                if (said.contains(u"completed"_s)) {
                    ++afterCompletion;
                    QTest::qSleep((kill / 2) % 12);
                }
            } else {
                child->waitForFinished(int(span * (kill + 1) / Kills));
            }
            if (child->state() == QProcess::Running) {
                ++killed;
                child->kill();
                QVERIFY(child->waitForFinished(10000));
            }
            checkSaid(*child, &said);
            if (QTest::currentTestFailed())
                return;
            const QStringList problems = cacheProblems(dir.path());
            QVERIFY2(problems.isEmpty(),
                     qPrintable(u"after kill %1: "_s.arg(kill) + problems.join(u", "_s)));
        }
        QVERIFY2(killed >= 100, qPrintable(u"%1 kills"_s.arg(killed)));
        QVERIFY(afterCompletion >= Kills / 4);

        // The next start after the last kill opens the catalogue or downloads it.
        auto last = start(0);
        QVERIFY(last->waitForFinished(60000));
        QCOMPARE(last->exitCode(), 0);
        said.clear();
        checkSaid(*last, &said);
        QCOMPARE(said, QStringList{u"opened %1"_s.arg(Vehicles)});
        QVERIFY(cacheProblems(dir.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHullbookKills)
#include "tst_hullbook_kills.moc"
