// Beside the profile, drawn offscreen and driven as a user does: tap the star,
// open the history chart and the vehicle breakdown from the strip, then open
// the Favourites list and tap the starred player.
#include "PlayerBreakdownScreen.h"
#include "PlayerHistoryScreen.h"
#include "PlayerProfileScreen.h"
#include "PlayersScreens.h"

#include "FavouritesScreen.h"
#include "ShellScreens.h"
#include "StoreWait.h"
#include "TestServices.h"
#include "ViewHarness.h"

#include <QQuickItem>
#include <QQuickView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Walks one player through profile, history, breakdown and favourites with canned HTTP replies and
// mouse clicks on items found by name. The imports link the static QML plugins into the test,
// since nothing else here refers to them. Each screen comes from the factory or from the top of
// tab 3, is shown by the harness at the row's size, and is checked through its visible texts and
// QML properties. The navigator and the store carry state from step to step, so the steps depend
// on their order.
Q_IMPORT_QML_PLUGIN(Ironvale_CorePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_PlayersPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ShellPlugin)

using namespace Qt::StringLiterals;

namespace {

// Clicks the centre of the named item: for one 40 wide and 20 high, the local point (20, 10)
// mapped to the scene. If the item is missing, the failure is recorded but only this function
// returns; the calling test runs on.
void tap(QQuickView &view, const QString &name)
{
    QQuickItem *item = ViewHarness::find(view.rootObject(), name);
    QVERIFY2(item, qPrintable(name));
    QTest::mouseClick(&view, Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// Wraps a record as a successful reply, keyed by account. The key "5" has to match the accountID
// the test gives the profile.
QJsonObject data(const QJsonValue &record)
{
    return {{u"status"_s, u"ok"_s}, {u"data"_s, QJsonObject{{u"5"_s, record}}}};
}

} // namespace

class TstHistoryViews : public QObject
{
    Q_OBJECT
    ViewHarness harness;

private slots:
    // Fixes the number format that the expected texts rely on, such as 1,500 and 60.00.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void starHistoryBreakdownAndFavourites_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 800);
        QTest::newRow("tablet") << QSize(1024, 768);
    }
    void starHistoryBreakdownAndFavourites()
    {
        QFETCH(QSize, size);
        harness.warnings.clear();
        TestServices ts;
        ts.device.setScreenSize(size.width(), size.height());
        registerPlayersScreens(ts.factory);
        registerShellScreens(ts.factory);
        // A snapshot of an earlier visit, so the strip has something to say.
        ts.store.addSnapshotIfChanged(u"EU"_s, 5, {1190, 600, 1000000, 0, 500000, 0},
                                      QDateTime::currentDateTimeUtc().addDays(-2));

        Screen *screen = ts.factory.create(u"PlayerProfileScreen"_s, ts.services);
        screen->setProperty("client", ts.config.value(Config::apiHostKey(u"EU"_s)));
        screen->setProperty("AppID", ts.config.apiKey(u"EU"_s));
        screen->setProperty("accountID", 5);
        screen->setProperty("shownName", u"Ace"_s);
        auto *profile = qobject_cast<PlayerProfileScreen *>(screen);
        ts.navigator.setRoot(3, profile);
        ts.navigator.setCurrentTab(3);
        profile->setUpOnce();
        const auto view = harness.show(profile, size);
        ts.http.respondTo(u"/account/info/"_s, data(QJsonObject{{u"statistics"_s, QJsonObject{{u"all"_s,
            QJsonObject{{u"battles"_s, 1200}, {u"wins"_s, 606}, {u"damage_dealt"_s, 1015000}, {u"xp"_s, 507000}}}}}}));
        ts.http.respondTo(u"/account/tanks/"_s, data(QJsonArray{
            QJsonObject{{u"tank_id"_s, 9}, {u"statistics"_s, QJsonObject{{u"battles"_s, 10}, {u"wins"_s, 7}}}}}));
        ts.http.respondTo(u"/account/achievements/"_s, data(QJsonObject{}));
        ViewHarness::settle(*view, u"players-strip"_s, 200);
        QQuickItem *strip = ViewHarness::find(view->rootObject(), u"profileStrip"_s);
        const QString shown = ViewHarness::texts(strip).join(u'|');
        // A figure keeps its per cent sign on its line (a no-break space).
        QVERIFY2(shown.contains(u"10 battles, 60.00\u00a0% wins, 1,500 damage, 700 XP"_s), qPrintable(shown));
        // The whole text is shown; on a phone the buttons go under it.
        QQuickItem *stripText = ViewHarness::find(strip, u"stripText"_s);
        QQuickItem *historyButton = ViewHarness::find(strip, u"stripButton0"_s);
        QVERIFY(!stripText->property("truncated").toBool());
        const QRectF textBox = stripText->mapRectToScene(QRectF(0, 0, stripText->width(), stripText->height()));
        const QRectF buttonBox = historyButton->mapRectToScene(QRectF(0, 0, historyButton->width(), historyButton->height()));
        QVERIFY(!textBox.intersects(buttonBox));
        QVERIFY(buttonBox.bottom() <= strip->mapRectToScene(QRectF(0, 0, strip->width(), strip->height())).bottom());
        if (size.width() < 560)
            QVERIFY(buttonBox.top() >= textBox.bottom());

        tap(*view, u"starButton"_s);
        QVERIFY(profile->record()->isFavourite());
        QVERIFY(ts.store.isFavourite(LocalStore::Player, u"EU"_s, u"5"_s));
        QCOMPARE(ViewHarness::find(view->rootObject(), u"starButton"_s)->property("starred").toBool(), true);

        // History: the chart with its dates.
        tap(*view, u"stripButton0"_s);
        auto *history = qobject_cast<PlayerHistoryScreen *>(ts.navigator.top(3));
        QVERIFY(history);
        auto hview = harness.show(history, size);
        ViewHarness::settle(*hview, u"players-history"_s, 200);
        const QStringList chartTexts = ViewHarness::texts(ViewHarness::find(hview->rootObject(), u"historyChart"_s));
        QVERIFY2(chartTexts.contains(u"1,190"_s) && chartTexts.contains(u"1,200"_s),
                 qPrintable(chartTexts.join(u'|')));
        QCOMPARE(ViewHarness::find(hview->rootObject(), u"dateTicks"_s)->property("count").toInt(), 2);
        QVERIFY(ViewHarness::texts(ViewHarness::find(hview->rootObject(), u"sinceTable"_s)).contains(u"60.00 %"_s));
        tap(*hview, u"segment1"_s); // the win rate
        QCOMPARE(history->measureIndex(), 1);
        hview.reset(); // the view goes with its screen, as the screen host does
        ts.navigator.pop(3);

        // The vehicle breakdown.
        tap(*view, u"stripButton1"_s);
        auto *breakdown = qobject_cast<PlayerBreakdownScreen *>(ts.navigator.top(3));
        QVERIFY(breakdown);
        auto bview = harness.show(breakdown, size);
        ViewHarness::settle(*bview, u"players-breakdown"_s, 200);
        QCOMPARE(ViewHarness::find(bview->rootObject(), u"breakdownRows"_s)->property("count").toInt(), 1);
        QVERIFY(ViewHarness::texts(bview->rootObject()).contains(u"70.00 %"_s));
        bview.reset();
        ts.navigator.popToRoot(3);

        // Favourites: the starred player, opened with a tap.
        Screen *list = ts.factory.create(FavouritesScreen::ScreenName, ts.services);
        ts.navigator.pushOnTab(3, list);
        const auto fview = harness.show(list, size);
        ViewHarness::settle(*fview, u"favourites"_s, 200);
        QVERIFY(ViewHarness::texts(fview->rootObject()).contains(u"Ace"_s));
        tap(*fview, u"favouriteRow0"_s);
        auto *opened = qobject_cast<PlayerProfileScreen *>(ts.navigator.top(3));
        QVERIFY(opened && opened != profile);
        QCOMPARE(opened->accountID(), 5);
        QCOMPARE(opened->client(), ts.config.value(Config::apiHostKey(u"EU"_s)));
        QVERIFY2(harness.warnings.isEmpty(), qPrintable(harness.warnings.join(u'\n')));
    }

    // Favourites while another program holds the database locked from the
    // start: the list says they are unavailable (not "nothing starred"), and
    // shows the starred player once the lock is gone.
    void favouritesOfALockedStore()
    {
        harness.warnings.clear();
        TestServices ts;
        registerShellScreens(ts.factory);
        const QString file = ts.dir.filePath(u"locked.sqlite"_s);
        {
            LocalStore seed(file);
            QVERIFY(StoreWait::opened(seed));
            QVERIFY(seed.addFavourite({LocalStore::Player, u"EU"_s, u"5"_s, u"Ace"_s, u"EU"_s, {}}));
            seed.waitForWrites();
        }
        QSqlDatabase other = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"other"_s);
        other.setDatabaseName(file);
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec(u"BEGIN EXCLUSIVE"_s));
        LocalStore store(file);
        store.setRetryInterval(20);
        Services services(ts.config, ts.localizer, ts.http, ts.defaults, ts.cache, ts.overlay,
                          ts.alerts, ts.navigator, ts.menus, ts.device, ts.system, ts.factory, store);

        Screen *list = ts.factory.create(FavouritesScreen::ScreenName, services);
        ts.navigator.setRoot(3, list);
        auto fview = harness.show(list, QSize(390, 800));
        ViewHarness::settle(*fview, u"favourites-locked"_s, 200);
        QQuickItem *empty = ViewHarness::find(fview->rootObject(), u"emptyText"_s);
        QVERIFY(empty && empty->isVisible());
        QCOMPARE(empty->property("text").toString(), u"Favourites are unavailable right now"_s);

        QVERIFY(QSqlQuery(other).exec(u"COMMIT"_s));
        QTRY_VERIFY(ViewHarness::texts(fview->rootObject()).contains(u"Ace"_s));
        QVERIFY(!empty->isVisible());
        // The list goes before the services it was made with.
        fview.reset();
        ts.navigator.setRoot(3, new Screen(ts.services, u"Empty"_s, u"Ironvale/Core"_s));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"other"_s);
        QVERIFY2(harness.warnings.isEmpty(), qPrintable(harness.warnings.join(u'\n')));
    }
};

QTEST_MAIN(TstHistoryViews)
#include "tst_history_views.moc"
