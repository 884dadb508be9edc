#include "services/GlobalActions.h"
#include "TestServices.h"

#include "ui/Screen.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestGlobalActions : public QObject
{
    Q_OBJECT

private slots:
    void alertHasOneButtonPerTitleGiven_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("none") << QString() << QString() << QStringList();
        QTest::newRow("first only") << u"OK"_s << QString() << QStringList{u"OK"_s};
        QTest::newRow("both, in order") << u"Yes"_s << u"No"_s << QStringList{u"Yes"_s, u"No"_s};
    }
    void alertHasOneButtonPerTitleGiven()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, buttons);
        TestServices t;
        GlobalActions(t.services).showAlert(u"Title"_s, u"Message"_s, first, second);

        QVERIFY(t.alerts.isShowing());
        QCOMPARE(t.alerts.title(), u"Title"_s);
        QCOMPARE(t.alerts.message(), u"Message"_s);
        QCOMPARE(t.alerts.buttonTitles(), buttons);
        QCOMPARE(t.alerts.style(), int(AlertRequest::Alert));
        QCOMPARE(t.alerts.tint(), QColor(128, 128, 128));
        // Every button only closes the alert.
        if (!buttons.isEmpty()) {
            t.alerts.press(int(buttons.size()) - 1);
            QVERIFY(!t.alerts.isShowing());
        }
    }

    void alertGoesOnTheTopMostScreen_data()
    {
        QTest::addColumn<bool>("presenting");
        QTest::addColumn<bool>("dismissing");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing presented: the root") << false << false << u"Root"_s;
        QTest::newRow("presented screen") << true << false << u"Modal"_s;
        QTest::newRow("presented but being dismissed: the root") << true << true << u"Root"_s;
    }
    void alertGoesOnTheTopMostScreen()
    {
        QFETCH(bool, presenting);
        QFETCH(bool, dismissing);
        QFETCH(QString, expected);
        TestServices t;
        t.navigator.setRoot(0, new Screen(t.services, u"Root"_s, u"Ironvale/Test"_s));
        if (presenting) {
            t.navigator.present(new Screen(t.services, u"Modal"_s, u"Ironvale/Test"_s));
            if (dismissing)
                t.navigator.dismiss(true);
        }
        QCOMPARE(t.navigator.isDismissing(), dismissing);

        GlobalActions(t.services).showAlert(u"T"_s, u"M"_s, u"OK"_s);
        const AlertRequest *alert = t.alerts.current();
        QVERIFY(alert);
        auto *screen = qobject_cast<Screen *>(alert->presenter.data());
        QVERIFY(screen);
        QCOMPARE(screen->className(), expected);
    }

    void goToUrlLogsTheOutcome_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("log");
        QTest::newRow("opened") << true << u"Opened url: https://ironvale.example/a b"_s;
        QTest::newRow("refused") << false << u"Fail opening url: https://ironvale.example/a b !"_s;
    }
    void goToUrlLogsTheOutcome()
    {
        QFETCH(bool, opens);
        QFETCH(QString, log);
        TestServices t;
        t.system.openResult = opens;
        QTest::ignoreMessage(QtInfoMsg, log.toUtf8().constData());
        GlobalActions(t.services).openExternally(u"https://ironvale.example/a b"_s);
        QCOMPARE(t.system.openedUrls.size(), 1);
        QCOMPARE(t.system.openedUrls.first().host(), u"ironvale.example"_s);
        QVERIFY(!t.alerts.isShowing()); // a failure only logs
    }

    void testLogs()
    {
        TestServices t;
        QTest::ignoreMessage(QtInfoMsg, " Test !!!");
        GlobalActions(t.services).test();
    }
};

QTEST_MAIN(TestGlobalActions)
#include "tst_globalactions.moc"
