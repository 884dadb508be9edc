// The clan views as a user meets them: typing in the search bar lists the
// clans, tapping a row opens the details, typing narrows the members, tapping
// a member opens the player profile. What is checked is what the views show.
#include "ClanSearchScreen.h"
#include "ClanScreen.h"
#include "ClansFixtures.h"

#include "ViewHarness.h"
#include "services/ProgressOverlay.h"

#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(Ironvale_CorePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ClansPlugin)

using namespace Qt::StringLiterals;

namespace {

// The texts of every visible text item inside `item`, top to bottom.
QStringList shownTexts(QQuickItem *item)
{
    QStringList texts;
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return texts;
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty())
            texts.append(text);
    }
    for (QQuickItem *child : item->childItems())
        texts.append(shownTexts(child));
    return texts;
}

QQuickItem *named(QQuickView &view, const char *name)
{
    return view.rootObject()->findChild<QQuickItem *>(QString::fromLatin1(name));
}

// Taps the point `y` points below the top of `item`, in its middle.
void tap(QQuickView &view, QQuickItem *item, qreal y)
{
    const QPointF point = item->mapToScene(QPointF(item->width() / 2, y));
    QTest::mouseClick(&view, Qt::LeftButton, {}, point.toPoint());
}

void type(QQuickView &view, QQuickItem *bar, const QString &text)
{
    QMetaObject::invokeMethod(bar, "focusField");
    for (const QChar c : text)
        QTest::keyClick(&view, c.toLatin1());
}

// The labels of the rows inside `item` that show `text` (not the copies a
// shimmer lays over them).
QList<QQuickItem *> textItems(QQuickItem *item, const QString &text)
{
    QList<QQuickItem *> found;
    if (!item || !item->isVisible())
        return found;
    if (item->inherits("QQuickText") && item->property("part").isValid()
        && item->property("text").toString() == text)
        found.append(item);
    for (QQuickItem *child : item->childItems())
        found.append(textItems(child, text));
    return found;
}

QJsonObject listAnswer()
{
    const auto clan = [](qint64 id, const QString &name, const QString &tag, int count) {
        return QJsonObject{{u"clan_id"_s, id}, {u"name"_s, name}, {u"tag"_s, tag}, {u"members_count"_s, count},
                           {u"emblems"_s, QJsonObject{{u"x64"_s, QJsonObject{{u"portal"_s, u"http://127.0.0.1:9/e.png"_s}}}}}};
    };
    return QJsonObject{{u"status"_s, u"ok"_s},
                       {u"data"_s, QJsonArray{clan(77, u"Iron <b>Wolves</b>"_s, u"IRW"_s, 5),
                                              clan(78, u"Iron Two"_s, u"IR2"_s, 1)}}};
}

} // namespace

class TstClansViews : public QObject
{
    Q_OBJECT
    ViewHarness harness;

private slots:
    void initTestCase() { qputenv("TZ", "UTC"); }
    void init() { harness.warnings.clear(); }

    void searchOpenFilterAndTapAMember_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(375, 667);
        QTest::newRow("tablet") << QSize(1024, 768);
    }

    void searchOpenFilterAndTapAMember()
    {
        QFETCH(QSize, size);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        TestServices ts;
        ts.device.setScreenSize(size.width(), size.height());
        registerClansScreens(ts.factory);
        registerPlayerStandIn(ts.factory);
        auto *clans = qobject_cast<ClanSearchScreen *>(ts.factory.create(u"ClanSearchScreen"_s, ts.services));
        ts.navigator.setRoot(4, clans);
        ts.navigator.setCurrentTab(4);
        ts.http.respondApiError(0);

        const auto searchView = harness.show(clans, size);
        QVERIFY(QTest::qWaitForWindowExposed(searchView.get()));
        QQuickItem *bar = named(*searchView, "searchBar");
        QVERIFY(bar);
        type(*searchView, bar, u"iron"_s);
        QCOMPARE(ts.http.last().param(u"search"_s), u"iron"_s);
        ts.http.respondLast(listAnswer());
        ViewHarness::settle(*searchView, u"clans-search-"_s + tag);
        QQuickItem *list = named(*searchView, "resultList");
        QVERIFY(list);
        QStringList texts = shownTexts(list);
        // The name with its markup characters as plain text, the tag, the counts.
        QVERIFY2(texts.contains(u"Iron <b>Wolves</b>"_s), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(u"IRW"_s));
        QVERIFY(texts.contains(u"5 members"_s));
        QVERIFY(texts.contains(u"1 member"_s));
        QVERIFY(shownTexts(bar).contains(u"Cancel"_s));

        // Tapping the first row fetches the clan and pushes its details.
        tap(*searchView, list, 50);
        QCOMPARE(ts.http.last().path(), u"/pbn/clans/info/"_s);
        QCOMPARE(ts.http.last().param(u"clan_id"_s), u"77"_s);
        ts.http.respondLast(fixture::infoAnswer(fixture::clan()));
        auto *details = qobject_cast<ClanScreen *>(ts.navigator.top(4));
        QVERIFY(details);
        QVERIFY(!ts.overlay.isVisible());

        const auto detailsView = harness.show(details, size);
        ViewHarness::settle(*detailsView, u"clans-details-"_s + tag);
        QQuickItem *rows = named(*detailsView, "clanDetailsList");
        QVERIFY(rows);
        texts = shownTexts(rows);
        for (const QString &shown : {u"Emblems"_s, u"Is Clan Disbanded"_s, u"Active"_s, u"Description"_s,
                                     u"We ride."_s, u"Creator"_s})
            QVERIFY2(texts.contains(shown), qPrintable(shown + u" not in "_s + texts.join(u'|')));

        // Typing narrows the list to the matching members, in rank order.
        QQuickItem *memberBar = named(*detailsView, "memberSearchBar");
        QVERIFY(memberBar);
        type(*detailsView, memberBar, u"boss"_s);
        ViewHarness::settle(*detailsView, u"clans-filtered-"_s + tag);
        texts = shownTexts(rows);
        QVERIFY2(texts.contains(u"Members"_s), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(u"Boss"_s));
        QVERIFY(texts.contains(u"Second Boss"_s));
        QVERIFY(texts.contains(u"Commander"_s));
        QVERIFY(!texts.contains(u"Emblems"_s));
        QVERIFY(!texts.contains(u"Privy"_s));
        QVERIFY(texts.indexOf(u"Boss"_s) < texts.indexOf(u"Second Boss"_s));

        // The second member row (below the header and the first row) opens that player.
        tap(*detailsView, rows, 30 + 100 + 50);
        auto *player = qobject_cast<PlayerStandIn *>(ts.navigator.top(4));
        QVERIFY(player);
        QCOMPARE(player->accountID, 4);
        QCOMPARE(player->shownName, u"Second Boss"_s);
        QCOMPARE(player->client, details->client());
        QVERIFY2(harness.warnings.isEmpty(), qPrintable(harness.warnings.join(u'\n')));
    }
    // The rows show the members the filter keeps even when it keeps as many as
    // before, and a member whose whole name is typed gets the large look.
    void rowsFollowTheFilter()
    {
        const QSize size(375, 667);
        TestServices ts;
        ts.device.setScreenSize(size.width(), size.height());
        registerClansScreens(ts.factory);
        registerPlayerStandIn(ts.factory);
        auto *opener = new OpenerScreen(ts.services);
        ts.navigator.setRoot(4, opener);
        ts.navigator.setCurrentTab(4);
        const QPointer<ClanScreen> details = openDetails(ts, fixture::infoAnswer(fixture::clan()));
        QVERIFY(details && ts.navigator.top(4) == details);
        const auto view = harness.show(details, size);
        ViewHarness::settle(*view, u"clans-exact-"_s);
        QQuickItem *rows = named(*view, "clanDetailsList");
        QQuickItem *bar = named(*view, "memberSearchBar");
        QVERIFY(rows && bar);

        // "b" keeps Boss and Second Boss; so do "bo", "bos" and "boss".
        type(*view, bar, u"boss"_s);
        ViewHarness::settle(*view, u"clans-exact-boss"_s);
        QList<QQuickItem *> boss = textItems(rows, u"Boss"_s);
        QCOMPARE(boss.size(), 1);
        QCOMPARE(boss.first()->property("font").value<QFont>().pixelSize(), 40);
        QCOMPARE(textItems(rows, u"Second Boss"_s).first()->property("font").value<QFont>().pixelSize(), 24);

        // "p" replaces it and keeps two members again: Spy and Privy, in rank order.
        QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view.get(), 'p');
        QTRY_COMPARE(details->searchText(), u"p"_s);
        ViewHarness::settle(*view, u"clans-exact-p"_s);
        const QStringList texts = shownTexts(rows);
        QVERIFY2(!texts.contains(u"Boss"_s) && !texts.contains(u"Second Boss"_s), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.indexOf(u"Spy"_s) >= 0 && texts.indexOf(u"Spy"_s) < texts.indexOf(u"Privy"_s),
                 qPrintable(texts.join(u'|')));
        QCOMPARE(textItems(rows, u"Spy"_s).first()->property("font").value<QFont>().pixelSize(), 24);

        // The second row opens the member it shows.
        tap(*view, rows, 30 + 100 + 50);
        auto *player = qobject_cast<PlayerStandIn *>(ts.navigator.top(4));
        QVERIFY(player);
        QCOMPARE(player->shownName, u"Privy"_s);
        QVERIFY2(harness.warnings.isEmpty(), qPrintable(harness.warnings.join(u'\n')));
    }
};

QTEST_MAIN(TstClansViews)
#include "tst_clans_views.moc"
