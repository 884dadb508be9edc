// One program per profile: a second launch hands its link to the running one.
#include "InstanceRelay.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class TstInstanceRelay : public QObject
{
    Q_OBJECT
private slots:
    void namePerProfile();
    void secondLaunchHandsOver_data();
    void secondLaunchHandsOver();
    void leftOverSocketIsTakenOver();
    void nothingRunning();
};

namespace {
QString uniqueName()
{
    static int n = 0;
    return InstanceRelay::serverName(QDir::temp().filePath(
        u"relay-test-%1-%2.ini"_s.arg(QCoreApplication::applicationPid()).arg(++n)));
}
} // namespace

void TstInstanceRelay::namePerProfile()
{
    QTemporaryDir one, two;
    const QString a = InstanceRelay::serverName(one.filePath(u"ironvale.ini"_s));
    QCOMPARE(InstanceRelay::serverName(one.filePath(u"ironvale.ini"_s)), a);
    QVERIFY(InstanceRelay::serverName(two.filePath(u"ironvale.ini"_s)) != a);
    // A short name: the socket's path must stay within the system's limit.
    QVERIFY(a.size() < 40);
}

void TstInstanceRelay::secondLaunchHandsOver_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("a board link") << u"ironvale://board?e=59393.g1025&e=273"_s;
    QTest::newRow("no link: show the window") << QString();
    QTest::newRow("not ASCII") << u"ironvale://board?e=1&x=\u00e9\u0436"_s;
}

void TstInstanceRelay::secondLaunchHandsOver()
{
    QFETCH(QString, link);
    const QString name = uniqueName();
    InstanceRelay running(name);
    QCOMPARE(running.start(), InstanceRelay::Start::Listening);
    QSignalSpy received(&running, &InstanceRelay::received);

    InstanceRelay second(name);
    QCOMPARE(second.start(), InstanceRelay::Start::Running);
    QVERIFY(second.handOver(link));
    QVERIFY(received.count() > 0 || received.wait());
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toString(), link);
    // The running one still listens: a third launch reaches it too.
    QVERIFY(InstanceRelay(name).handOver(u"ironvale://board?e=1"_s));
    QTRY_COMPARE(received.count(), 2);
}

void TstInstanceRelay::leftOverSocketIsTakenOver()
{
    // An instance that ended without closing leaves its socket file behind.
    const QString name = uniqueName();
    const QString path = QDir(QDir::tempPath()).filePath(name);
    {
        QFile leftOver(path);
        QVERIFY(leftOver.open(QIODevice::WriteOnly));
    }
    InstanceRelay relay(name);
    QCOMPARE(relay.start(), InstanceRelay::Start::Listening);
    QSignalSpy received(&relay, &InstanceRelay::received);
    QVERIFY(InstanceRelay(name).handOver(u"ironvale://board?e=7"_s));
    QVERIFY(received.count() > 0 || received.wait());
    QCOMPARE(received.at(0).at(0).toString(), u"ironvale://board?e=7"_s);
}

void TstInstanceRelay::nothingRunning()
{
    QVERIFY(!InstanceRelay(uniqueName()).handOver(u"ironvale://board"_s, 200));
}

QTEST_GUILESS_MAIN(TstInstanceRelay)
#include "tst_instancerelay.moc"
