/*
 * Checks when the rating prompt appears and what each of its buttons does to later launches. Every
 * test builds a Fixture, whose prompt reads its time from a closure over `days`, and most moves go
 * through launchOn(), which sets the day, launches and tells whether the alert history grew. Tests
 * that need a prompt launch on days 0 to 3 and then on day 5, when five uses and five days are
 * both reached. The button tests then press a button of that alert and launch again on later days.
 */
#include "RatingPrompt.h"
#include "TestServices.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
const QDateTime Start(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);

// A prompt configured as the application delegate does, on a clock the test moves.
struct Fixture
{
    // Must stay declared before `prompt`: members are built in declaration order, and the prompt's
    // constructor takes `t.services`.
    TestServices t;
    RatingPrompt prompt{t.services};
    double days = 0;

    Fixture()
    {
        t.config.set(Config::StoreId, u"9876"_s);
        t.config.set(Config::StoreProduct, u"https://store.example/app/"_s);
        // The closure holds `this`, so a copied Fixture would go on reading the `days` of the
        // first one. Fractions of a day count: 0.5 becomes 43200 seconds after Start.
        prompt.setClock([this] { return Start.addSecs(qint64(days * 24 * 3600)); });
        configure();
    }
    void configure()
    {
        prompt.setAppId(t.config.value(Config::StoreId));
        prompt.setDaysUntilPrompt(5);
        prompt.setUsesUntilPrompt(5);
        prompt.setSignificantEventsUntilPrompt(-1);
        prompt.setTimeBeforeReminding(2);
        prompt.setDebug(false);
    }
    // A launch on `day`; true when it showed the prompt.
    bool launchOn(double day)
    {
        days = day;
        // The history is compared before and after the launch, so an alert left by an earlier
        // launch is not taken for a new one.
        const int before = int(t.alerts.history().size());
        prompt.appLaunched(true);
        return t.alerts.history().size() > before;
    }
};
} // namespace

class TestRatingPrompt : public QObject
{
    Q_OBJECT

private slots:
    void promptsOnceBothDaysAndUsesAreReached_data()
    {
        QTest::addColumn<QList<double>>("launchDays");
        QTest::addColumn<bool>("prompted"); // on the last launch
        QTest::newRow("fifth launch on day 5") << QList<double>{0, 1, 2, 3, 5} << true;
        QTest::newRow("fifth launch on day 4.9") << QList<double>{0, 1, 2, 3, 4.9} << false;
        QTest::newRow("four launches, day 30") << QList<double>{0, 10, 20, 30} << false;
        QTest::newRow("five launches in one day") << QList<double>{0, 0, 0, 0, 0.5} << false;
        // The fifth launch still falls on day 0 and must stay silent; the sixth has both enough
        // uses and enough days.
        QTest::newRow("sixth launch, once day 5 comes") << QList<double>{0, 0, 0, 0, 0, 6} << true;
    }
    void promptsOnceBothDaysAndUsesAreReached()
    {
        QFETCH(QList<double>, launchDays);
        QFETCH(bool, prompted);
        Fixture f;
        for (qsizetype i = 0; i + 1 < launchDays.size(); ++i)
            QVERIFY(!f.launchOn(launchDays.at(i)));
        QCOMPARE(f.launchOn(launchDays.last()), prompted);
        QCOMPARE(f.prompt.uses(), int(launchDays.size()));
        if (prompted)
            QCOMPARE(f.t.alerts.buttonTitles(),
                     (QStringList{u"Rate"_s, u"Remind me later"_s, u"No, thanks"_s}));
    }

    void countersSurviveARestart()
    {
        Fixture f;
        for (double day : {0.0, 1.0, 2.0, 3.0})
            f.launchOn(day);
        // A new process: a new prompt object on the same settings.
        RatingPrompt again(f.t.services);
        // This is the fifth launch overall but the first of this object, so a prompt here needs
        // the four stored uses.
        again.setClock([] { return Start.addDays(6); });
        again.setAppId(u"9876"_s);
        again.setDaysUntilPrompt(5);
        again.setUsesUntilPrompt(5);
        again.setTimeBeforeReminding(2);
        again.appLaunched(true);
        QVERIFY(f.t.alerts.isShowing());
    }

    void significantEventsAreNotCounted()
    {
        Fixture f;
        f.prompt.userDidSignificantEvent(true);
        QCOMPARE(f.prompt.significantEvents(), 0);
    }

    void noPromptWithoutPermission()
    {
        Fixture f;
        for (double day : {0.0, 1.0, 2.0, 3.0})
            f.launchOn(day);
        f.days = 9;
        f.prompt.appLaunched(false);
        QVERIFY(!f.t.alerts.isShowing());
        // Four uses are below the limit, so this holds only if the launch without permission was
        // counted too.
        QVERIFY(f.prompt.ratingConditionsHaveBeenMet());
    }

    void rateOpensTheStorePageAndEndsIt()
    {
        Fixture f;
        for (double day : {0.0, 1.0, 2.0, 3.0})
            f.launchOn(day);
        QVERIFY(f.launchOn(5));
        f.t.alerts.press(RatingPrompt::Rate);
        QCOMPARE(f.t.system.openedUrls, QList<QUrl>{QUrl(u"https://store.example/app/9876"_s)});
        // Uses and days are both well past their limits by now, so only the remembered answer
        // keeps these launches silent.
        QVERIFY(!f.launchOn(8));
        QVERIFY(!f.launchOn(40));
    }

    void remindLaterAsksAgainAfterTwoDays()
    {
        Fixture f;
        for (double day : {0.0, 1.0, 2.0, 3.0})
            f.launchOn(day);
        QVERIFY(f.launchOn(5));
        f.t.alerts.press(RatingPrompt::RemindLater);
        QVERIFY(f.t.system.openedUrls.isEmpty());
        QVERIFY(!f.launchOn(6));
        QVERIFY(!f.launchOn(6.9));
        // The reminder was chosen on day 5 with a delay of 2: day 6.9 is too early, day 7 is just
        // enough.
        QVERIFY(f.launchOn(7));
        // And the clock starts again from the new reminder.
        f.t.alerts.press(RatingPrompt::RemindLater);
        QVERIFY(!f.launchOn(8));
        // Two and a half days after the second reminder, chosen on day 7; day 8 was only one day
        // after it.
        QVERIFY(f.launchOn(9.5));
    }

    void noThanksEndsIt()
    {
        Fixture f;
        for (double day : {0.0, 1.0, 2.0, 3.0})
            f.launchOn(day);
        QVERIFY(f.launchOn(5));
        f.t.alerts.press(RatingPrompt::NoThanks);
        QVERIFY(f.t.system.openedUrls.isEmpty());
        QVERIFY(!f.launchOn(10));
        QVERIFY(!f.launchOn(100));
    }
};

QTEST_MAIN(TestRatingPrompt)
#include "tst_ratingprompt.moc"
