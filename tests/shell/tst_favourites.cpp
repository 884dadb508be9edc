// The favourites list's rows: each kind's header, then its entries, kept in
// step with the store (an entry unstarred leaves the rows around it in place).
#include "FavouritesScreen.h"
#include "ShellScreens.h"
#include "StoreWait.h"
#include "TestServices.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// "header:Players", "Ace|EU" … : what each row of the list carries.
QStringList rowsShown(const FavouriteRows &rows)
{
    QStringList shown;
    for (int i = 0; i < rows.rowCount(); ++i) {
        const QModelIndex at = rows.index(i);
        if (rows.data(at, FavouriteRows::HeaderRole).toBool())
            shown.append(u"header:"_s + rows.data(at, FavouriteRows::SectionRole).toString());
        else
            shown.append(rows.data(at, FavouriteRows::TitleRole).toString() + u'|'
                         + rows.data(at, FavouriteRows::DetailRole).toString());
    }
    return shown;
}

} // namespace

class TestFavourites : public QObject
{
    Q_OBJECT
private slots:
    void rowsFollowTheStore()
    {
        TestServices t;
        registerShellScreens(t.factory);
        QVERIFY(StoreWait::opened(t.store));
        QVERIFY(t.store.addFavourite({LocalStore::Player, u"EU"_s, u"5"_s, u"Ace"_s, u"EU"_s, {}}));
        QVERIFY(t.store.addFavourite({LocalStore::Clan, u"EU"_s, u"7"_s, u"Iron Legion"_s, u"[IRON]"_s, {}}));
        QVERIFY(t.store.addFavourite({LocalStore::Player, u"EU"_s, u"6"_s, u"Bo"_s, u"EU"_s, {}}));
        QTRY_COMPARE(t.store.favourites().size(), 3);

        auto *screen = qobject_cast<FavouritesScreen *>(t.factory.create(FavouritesScreen::ScreenName, t.services));
        QVERIFY(screen);
        t.navigator.setRoot(0, screen);
        FavouriteRows &rows = *screen->rows();
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QStringList shown = rowsShown(rows);
        QCOMPARE(shown.size(), 5);
        QCOMPARE(shown.count(u"header:Players"_s), 1);
        QCOMPARE(shown.count(u"header:Clans"_s), 1);
        QVERIFY(shown.indexOf(u"header:Players"_s) < shown.indexOf(u"Ace|EU"_s));
        QVERIFY(shown.indexOf(u"header:Clans"_s) < shown.indexOf(u"Iron Legion|[IRON]"_s));
        // No profile screens here: nothing opens, a header never does.
        for (int i = 0; i < rows.rowCount(); ++i)
            QVERIFY(!rows.data(rows.index(i), FavouriteRows::OpenableRole).toBool());
        screen->openRow(0);
        screen->openRow(rows.rowCount());
        QCOMPARE(t.navigator.top(0), screen);

        QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
        screen->unstar(rows.data(rows.index(shown.indexOf(u"Iron Legion|[IRON]"_s)), FavouriteRows::EntryRole).toInt());
        QTRY_COMPARE(rows.rowCount(), 3);
        QVERIFY(!rowsShown(rows).contains(u"header:Clans"_s));
        QCOMPARE(rowsShown(rows).count(u"header:Players"_s), 1);
        QCOMPARE(resets.count(), 0);
    }
};

QTEST_MAIN(TestFavourites)
#include "tst_favourites.moc"
