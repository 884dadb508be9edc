// The Players views drawn offscreen, driven as a user does: type in the search
// bar, tap a found player, tap the TANKS and MEDALS segments; each step checks
// what the list shows, and no QML warning is raised.
#include "PlayerSearchScreen.h"
#include "PlayerProfileScreen.h"
#include "PlayersScreens.h"

#include "TestServices.h"
#include "ViewHarness.h"

#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// A QML plugin that is linked in statically is only registered if the executable names it. Without
// these three imports the Ironvale modules the views load would not be found at run time.
Q_IMPORT_QML_PLUGIN(Ironvale_CorePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_PlayersPlugin)

using namespace Qt::StringLiterals;

namespace {

QQuickItem *find(QQuickItem *root, const QString &name)
{
    return ViewHarness::find(root, name);
}

QQuickItem *child(QQuickView &view, const QString &name)
{
    return find(view.rootObject(), name);
}

// `at` is a point in the item's own coordinates. A null point stands for the centre, so the exact
// corner (0, 0) can't be asked for. A missing item is reported as a failure before it is
// dereferenced.
void tap(QQuickView &view, QQuickItem *item, QPointF at = {})
{
    QVERIFY(item);
    const QPointF local = at.isNull() ? QPointF(item->width() / 2, item->height() / 2) : at;
    // The click is sent to the window, so the local point has to be mapped to the scene first.
    QTest::mouseClick(&view, Qt::LeftButton, {}, item->mapToScene(local).toPoint());
}

QStringList texts(QQuickItem *root)
{
    return ViewHarness::texts(root);
}

// The player search, loaded, at the root of the Players tab at `size`.
PlayerSearchScreen *openSearch(TestServices &ts, QSize size)
{
    ts.device.setScreenSize(size.width(), size.height());
    registerPlayersScreens(ts.factory);
    auto *search = static_cast<PlayerSearchScreen *>(ts.factory.create(u"PlayerSearchScreen"_s, ts.services));
    ts.navigator.setRoot(3, search);
    ts.navigator.setCurrentTab(3);
    search->setUpOnce();
    return search;
}

} // namespace

class TstPlayersViews : public QObject
{
    Q_OBJECT
    ViewHarness harness;

private slots:
    // The expected texts such as "1,200" use English digit grouping, so the result must not depend
    // on the machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Runs before each data row, so a warning raised at the phone size is not counted against the
    // tablet row.
    void init() { harness.warnings.clear(); }

    void searchTapAndSegments_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 800);
        QTest::newRow("tablet") << QSize(1024, 768);
    }
    void searchTapAndSegments()
    {
        QFETCH(QSize, size);
        TestServices ts;
        PlayerSearchScreen *search = openSearch(ts, size);
        const auto view = harness.show(search, size);
        ViewHarness::settle(*view, u"players-search-empty"_s, 100);

        // Typing goes through the search bar's field.
        QQuickItem *bar = child(*view, u"searchBar"_s);
        tap(*view, bar, QPointF(60, bar->height() / 2));
        for (char c : {'a', 'c', 'e'})
            QTest::keyClick(view.get(), c);
        QCOMPARE(search->searchText(), u"ace"_s);
        QCOMPARE(ts.http.last().param(u"search"_s), u"ace"_s);
        ts.http.respondLast(QJsonObject{{u"data"_s, QJsonArray{
            QJsonObject{{u"nickname"_s, u"<b>Ace</b>"_s}, {u"account_id"_s, 5}},
            QJsonObject{{u"nickname"_s, u"ACE"_s}, {u"account_id"_s, 6}}}}});
        ViewHarness::settle(*view, u"players-search-found"_s, 300);
        auto *list = child(*view, u"resultList"_s);
        QCOMPARE(list->property("count").toInt(), 2);
        const QStringList shown = texts(list);
        QVERIFY2(shown.contains(u"<b>Ace</b>"_s), qPrintable(shown.join(u'|')));

        // Tap the first row: the profile opens on the same tab.
        auto *contentItem = list->property("contentItem").value<QQuickItem *>();
        tap(*view, contentItem, QPointF(list->width() / 2, 35));
        auto *profile = qobject_cast<PlayerProfileScreen *>(ts.navigator.top(3));
        QVERIFY(profile);
        QCOMPARE(profile->accountID(), 5);
        QCOMPARE(profile->title(), u"<b>Ace</b>"_s);

        const auto pview = harness.show(profile, size);
        ts.http.respondTo(u"/account/info/"_s, QJsonObject{{u"data"_s, QJsonObject{{u"5"_s, QJsonObject{
            {u"statistics"_s, QJsonObject{{u"all"_s, QJsonObject{{u"battles"_s, 1200}}}}}}}}}});
        ts.http.respondTo(u"/account/tanks/"_s, QJsonObject{{u"data"_s, QJsonObject{{u"5"_s, QJsonArray{
            QJsonObject{{u"tank_id"_s, 9}, {u"mark_of_mastery"_s, 2},
                        {u"statistics"_s, QJsonObject{{u"battles"_s, 10}, {u"wins"_s, 5}}}}}}}}});
        ts.http.respondTo(u"/account/achievements/"_s, QJsonObject{{u"data"_s, QJsonObject{{u"5"_s,
            QJsonObject{{u"achievements"_s, QJsonObject{{u"warrior"_s, 3}}}}}}}});
        ViewHarness::settle(*pview, u"players-profile-stats"_s, 300);
        auto *plist = child(*pview, u"profileList"_s);
        QVERIFY(texts(plist).contains(u"1,200"_s));

        tap(*pview, child(*pview, u"segment1"_s));
        QCOMPARE(profile->selectedSegmentIndex(), 1);
        QVERIFY(ts.http.last().url.path().endsWith(u"getHullbook.php"_s));
        ts.http.respondLast(QJsonObject{{u"data"_s, QJsonArray{QJsonObject{
            {u"id"_s, u"9"_s}, {u"name"_s, u"Nine"_s}, {u"icon"_s, u"javascript:alert(1)"_s}}}}});
        ViewHarness::settle(*pview, u"players-profile-tanks"_s, 300);
        const QStringList tankTexts = texts(plist);
        QVERIFY2(tankTexts.contains(u"Nine"_s) && tankTexts.contains(u"Win: 50.00%"_s),
                 qPrintable(tankTexts.join(u'|')));

        tap(*pview, child(*pview, u"segment2"_s));
        QCOMPARE(profile->selectedSegmentIndex(), 2);
        ViewHarness::settle(*pview, u"players-profile-medals"_s, 300);
        QVERIFY(texts(plist).contains(u"Warrior"_s));
        QVERIFY2(harness.warnings.isEmpty(), qPrintable(harness.warnings.join(u'\n')));
    }
    // A search that finds nobody says so; the next one that finds someone clears it.
    void aSearchWithoutPlayersSaysSo()
    {
        const QSize size(390, 800);
        TestServices ts;
        PlayerSearchScreen *search = openSearch(ts, size);
        const auto view = harness.show(search, size);
        ts.http.respondLast(QJsonObject{{u"status"_s, u"ok"_s}, {u"data"_s, QJsonArray()}});
        ViewHarness::settle(*view, u"players-search-start"_s, 100);
        QVERIFY(!texts(view->rootObject()).contains(u"No players found"_s)); // nothing searched yet

        QQuickItem *bar = child(*view, u"searchBar"_s);
        tap(*view, bar, QPointF(60, bar->height() / 2));
        for (char c : {'z', 'q', 'x'})
            QTest::keyClick(view.get(), c);
        ts.http.respondLast(QJsonObject{{u"status"_s, u"ok"_s}, {u"data"_s, QJsonArray()}});
        ViewHarness::settle(*view, u"players-search-nobody"_s, 100);
        QVERIFY2(texts(view->rootObject()).contains(u"No players found"_s),
                 qPrintable(texts(view->rootObject()).join(u'|')));

        QTest::keyClick(view.get(), Qt::Key_Backspace);
        ts.http.respondLast(QJsonObject{{u"status"_s, u"ok"_s}, {u"data"_s, QJsonArray{
            QJsonObject{{u"nickname"_s, u"zq"_s}, {u"account_id"_s, 5}}}}});
        ViewHarness::settle(*view, u"players-search-somebody"_s, 100);
        const QStringList shown = texts(view->rootObject());
        QVERIFY2(shown.contains(u"zq"_s) && !shown.contains(u"No players found"_s), qPrintable(shown.join(u'|')));
        QVERIFY2(harness.warnings.isEmpty(), qPrintable(harness.warnings.join(u'\n')));
    }
};

QTEST_MAIN(TstPlayersViews)
#include "tst_players_views.moc"
