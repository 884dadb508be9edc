#include "AppDelegate.h"
#include "IronvaleBuildVersion.h"
#include "TestServices.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestAppDelegate : public QObject
{
    Q_OBJECT

private:
    static QStringList datFiles(const TestServices &t)
    {
        // Lists .dat names only, so a file of another kind in the same folder never enters the
        // counts compared below.
        return QDir(t.cache.directory()).entryList({u"*.dat"_s}, QDir::Files);
    }
    // Settings and cache files as a user of the previous build left them.
    static void fillState(TestServices &t)
    {
        t.defaults.setObject(UserDefaults::RegionServer, u"EU"_s);
        t.defaults.setObject(UserDefaults::HullbookCount, 612);
        t.defaults.synchronize();
        t.cache.save(DataCache::Hullbook, QJsonObject{{u"total"_s, 612}});
        t.cache.save(DataCache::vehicleFile(u"1"_s), QJsonObject{{u"tank_id"_s, 1}});
        // Without this wait a file still being written could be missing from the listing, or turn
        // up after the wipe.
        t.cache.waitForWrites();
    }

private slots:
    void firstStartOfBuildWipesSettingsAndCaches()
    {
        TestServices t;
        fillState(t);
        QFile other(QDir(t.cache.directory()).filePath(u"notes.txt"_s));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        QCOMPARE(datFiles(t).size(), 2);

        AppDelegate delegate(t.services, u"2.0.0.7"_s);
        QTest::ignoreMessage(QtInfoMsg, "First Run!!!");
        QVERIFY(delegate.launch());

        QVERIFY(delegate.wasFirstRun());
        QVERIFY(!t.defaults.contains(UserDefaults::RegionServer));
        QVERIFY(!t.defaults.contains(UserDefaults::HullbookCount));
        QVERIFY(t.defaults.boolForKey(u"2.0.0.7"_s));
        QVERIFY(datFiles(t).isEmpty());
        QVERIFY(other.exists()); // only cache files go
    }

    void laterStartsKeepEverythingUntilTheNextBuild()
    {
        TestServices t;
        {
            AppDelegate first(t.services, u"2.0.0.7"_s);
            first.launch();
        }
        fillState(t);

        AppDelegate second(t.services, u"2.0.0.7"_s);
        QTest::ignoreMessage(QtInfoMsg, "Not first Run");
        second.launch();
        QVERIFY(!second.wasFirstRun());
        QCOMPARE(t.defaults.stringForKey(UserDefaults::RegionServer), u"EU"_s);
        QCOMPARE(t.defaults.integerForKey(UserDefaults::HullbookCount), 612);
        QCOMPARE(datFiles(t).size(), 2);

        // An update is a new build: wiped again, and the old flag goes with the rest.
        AppDelegate updated(t.services, u"2.0.0.8"_s);
        QTest::ignoreMessage(QtInfoMsg, "First Run!!!");
        updated.launch();
        QVERIFY(updated.wasFirstRun());
        QVERIFY(!t.defaults.contains(UserDefaults::RegionServer));
        QVERIFY(!t.defaults.contains(u"2.0.0.7"_s));
        QVERIFY(datFiles(t).isEmpty());
    }

    void settingsThatCanNotBeSavedWipeNothing_data()
    {
        QTest::addColumn<QString>("blocker"); // made a file or folder in the way
        QTest::addColumn<bool>("blockerIsFile");
        QTest::addColumn<QString>("settingsFile");
        QTest::newRow("config folder is a file") << u"config"_s << true << u"config/ironvale.ini"_s;
        QTest::newRow("settings file is a folder") << u"ironvale.ini"_s << false << u"ironvale.ini"_s;
    }
    void settingsThatCanNotBeSavedWipeNothing()
    {
        QFETCH(QString, blocker);
        QFETCH(bool, blockerIsFile);
        QFETCH(QString, settingsFile);
        TestServices t;
        fillState(t);
        const QDir dir(t.dir.path());
        if (blockerIsFile) {
            QFile file(dir.filePath(blocker));
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(dir.mkdir(blocker));
        }
        // Every start of the build is the same: the flag never sticks, so
        // nothing is wiped, and the user is told once per start.
        for (int start = 0; start < 2; ++start) {
            UserDefaults stuck(dir.filePath(settingsFile));
            Services services(t.config, t.localizer, t.http, stuck, t.cache, t.overlay, t.alerts,
                              t.navigator, t.menus, t.device, t.system, t.factory, t.store);
            AppDelegate delegate(services, u"2.0.0.7"_s);
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(u"settings can not be saved to .*ironvale.ini"_s));
            QVERIFY(delegate.launch());
            QVERIFY(!delegate.wasFirstRun());
            QVERIFY(delegate.settingsUnsaved());
            QCOMPARE(datFiles(t).size(), 2);
            QCOMPARE(t.alerts.history().size(), 1);
            const AlertRequest &alert = t.alerts.history().constFirst();
            QCOMPARE(alert.title, u"Settings can not be saved"_s);
            QVERIFY2(alert.message.contains(dir.filePath(settingsFile)), qPrintable(alert.message));
            QCOMPARE(alert.buttons.size(), 1);
            t.alerts.press(0);
            t.alerts.clearHistory();
        }
    }

    void theBuildsOwnVersionIsTheFlag()
    {
        TestServices t;
        AppDelegate delegate(t.services);
        // With no version argument the delegate falls back to the compiled-in build version.
        QCOMPARE(delegate.buildVersion(), QStringLiteral(IRONVALE_BUILD_VERSION));
    }

    void barsAreBlackWithWhiteTitles()
    {
        TestServices t;
        AppDelegate delegate(t.services, u"1"_s);
        delegate.launch();
        const BarAppearance bars = delegate.barAppearance();
        QVERIFY(bars.opaque);
        QCOMPARE(bars.navigationBackground, QColor(Qt::black));
        QCOMPARE(bars.navigationTitle, QColor(Qt::white));
        QCOMPARE(bars.tabBackground, QColor(Qt::black));
        QCOMPARE(bars.tabTitleSelected, QColor(Qt::white));
        QCOMPARE(bars.tabTitleNormal, bars.tabIconNormal);
        QVERIFY(bars.tabTitleNormal.lightness() > 128 && bars.tabTitleNormal.lightness() < 255);
    }

    void ratingPromptIsArmedWithTheSettings()
    {
        TestServices t;
        t.config.set(Config::StoreId, u"424242"_s);
        AppDelegate delegate(t.services, u"1"_s);
        delegate.launch();
        const RatingPrompt &rating = delegate.ratingPrompt();
        QCOMPARE(rating.appId(), u"424242"_s);
        QCOMPARE(rating.daysUntilPrompt(), 5);
        QCOMPARE(rating.usesUntilPrompt(), 5);
        QCOMPARE(rating.significantEventsUntilPrompt(), -1);
        QCOMPARE(rating.timeBeforeReminding(), 2);
        QVERIFY(!rating.debug());
        // The launch was counted, after the wipe.
        QCOMPARE(rating.uses(), 1);
        QVERIFY(!t.alerts.isShowing());
    }

    void tabsGetTheirRootScreensWhereTheyExist()
    {
        TestServices t;
        t.factory.registerScreen(u"MainMenuScreen"_s, [](Services &s) -> Screen * {
            return new Screen(s, u"MainMenuScreen"_s, u"Ironvale/Shell"_s);
        });
        t.factory.registerScreen(u"PlayerSearchScreen"_s, [](Services &s) -> Screen * {
            return new Screen(s, u"PlayerSearchScreen"_s, u"Ironvale/Players"_s);
        });
        AppDelegate delegate(t.services, u"1"_s);
        delegate.installTabs();
        QCOMPARE(delegate.tabEnabled(), (QVariantList{true, false, false, true, false}));
        QCOMPARE(t.navigator.top(3)->className(), u"PlayerSearchScreen"_s);
        QCOMPARE(delegate.tabTitles(),
                 (QStringList{u"Menu"_s, u"Guides"_s, u"Hullbook"_s, u"Players"_s, u"Clans"_s}));
    }
};

QTEST_MAIN(TestAppDelegate)
#include "tst_appdelegate.moc"
