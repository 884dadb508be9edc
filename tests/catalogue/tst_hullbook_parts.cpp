// The catalogue's collaborators on their own: the loader (download and cache),
// the grid model, and the drop-down's selection.
#include "CatalogueFixture.h"

#include "HullbookFilterMenu.h"
#include "HullbookLoader.h"
#include "HullbookModel.h"
#include "HullbookProgress.h"
#include "TestServices.h"

#include "cache/DataCache.h"
#include "services/ProgressOverlay.h"
#include "services/UserDefaults.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Answers every pending vehicle-list request as a server of `total` vehicles.
void answerAll(TestServices &t, int total)
{
    // The index is looked up afresh on each turn because answering one request can make the loader
    // send the next. The loop therefore follows the download page by page and ends once no vehicle
    // request is pending.
    for (int i = t.http.pendingIndex(u"/vehicles/"_s); i >= 0; i = t.http.pendingIndex(u"/vehicles/"_s)) {
        // A request without a fields parameter is the count check and gets page 1; the others get
        // the page number they ask for.
        const bool countCheck = !t.http.at(i).hasParam(u"fields"_s);
        t.http.respond(i, Fixture::page(countCheck ? 1 : t.http.at(i).param(u"page_no"_s).toInt(), total));
    }
}

// A loader with its own services and page counter.
struct LoaderRig
{
    // The order matters: the loader is built from the services and the counter, so both must be
    // declared before it, and it is destroyed before them. The tests also unpack the rig by
    // position, as t, progress and loader.
    TestServices t;
    HullbookProgress progress;
    HullbookLoader loader{t.services, progress};
};

// Records differ only in id and short name, so a test can tell rows apart by those two alone.
QJsonObject record(int id, const QString &shortName)
{
    return {{u"tank_id"_s, id}, {u"short_name"_s, shortName}, {u"nation"_s, u"ussr"_s},
            {u"type"_s, u"heavyTank"_s}, {u"tier"_s, 5}, {u"is_premium"_s, false}};
}

} // namespace

class TestHullbookParts : public QObject
{
    Q_OBJECT

private slots:
    // --- HullbookLoader ------------------------------------------------------------

    void loaderHandsOnTheWholeListOnceAndStoresIt()
    {
        LoaderRig rig;
        auto &[t, progress, loader] = rig;
        QSignalSpy completed(&loader, &HullbookLoader::downloadCompleted);
        QSignalSpy pages(&loader, &HullbookLoader::pageRequested);
        loader.checkAndLoad();
        answerAll(t, 150);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.at(0).at(0).toJsonObject().size(), 150);
        // At 100 vehicles a page, 150 fill page 1 and half of page 2, so page 3 is the request
        // that comes back with nothing more.
        QCOMPARE(pages.size(), 4); // pages 0, 1, 2 and the one past the last
        QCOMPARE(progress.pageCounter, 0);
        QVERIFY(loader.hullbookPagesData().isEmpty());
        // The file is written in the background, so the test waits for it before reading it back.
        // The stored count is polled because it may arrive only once the event loop has run.
        t.cache.waitForWrites();
        QTRY_COMPARE(t.defaults.integerForKey(UserDefaults::HullbookCount), 150);
        QCOMPARE(t.cache.load(DataCache::Hullbook).document.toObject().size(), 150);
    }

    // QTest calls this first and then runs the test of the same name once for each row.
    void loaderOpensAReadableFileAndDropsAnUnreadableOne_data()
    {
        QTest::addColumn<bool>("whole");
        QTest::newRow("whole file") << true;
        QTest::newRow("file cut short") << false;
    }
    void loaderOpensAReadableFileAndDropsAnUnreadableOne()
    {
        QFETCH(bool, whole);
        LoaderRig rig;
        auto &[t, progress, loader] = rig;
        Fixture::storeCatalogue(t, Fixture::vehicles());
        if (!whole) {
            QFile file(t.cache.path(DataCache::Hullbook));
            // QFile can resize a closed file by its name. Losing the last seven bytes leaves a
            // file that exists but can't be read as a whole.
            QVERIFY(file.resize(file.size() - 7));
        }
        QSignalSpy opened(&loader, &HullbookLoader::storedCatalogueOpened);
        loader.checkAndLoad();
        QCOMPARE(opened.size(), whole ? 1 : 0);
        // A whole file is opened without any request. A cut one is removed, its count goes back to
        // 0, and one request goes out to start a new download.
        QCOMPARE(t.http.count(), whole ? 0 : 1);
        QCOMPARE(t.cache.exists(DataCache::Hullbook), whole);
        QCOMPARE(t.defaults.integerForKey(UserDefaults::HullbookCount), whole ? 11 : 0);
    }

    void loaderFailureKeepsItsPlace()
    {
        LoaderRig rig;
        auto &[t, progress, loader] = rig;
        QSignalSpy failed(&loader, &HullbookLoader::failed);
        QSignalSpy nothing(&loader, &HullbookLoader::nothingStored);
        loader.checkAndLoad();
        // The numbers are positions in the order of sending: 0 is the count check, 1 to 3 are
        // pages 0 to 2. Each request is sent only after the one before is answered, so these lines
        // can't be swapped.
        t.http.respond(0, Fixture::page(1, 250));
        t.http.respond(1, Fixture::page(0, 250));
        t.http.respond(2, Fixture::page(1, 250));
        t.http.fail(3, HttpError::Kind::Transport, u"Connection reset"_s); // page 2
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), u"Connection reset"_s);
        QCOMPARE(nothing.size(), 1);
        // After a failure the counter stays on the page that failed and the vehicles received so
        // far are kept, whereas a completed download resets both.
        QCOMPARE(progress.pageCounter, 2);
        QCOMPARE(loader.hullbookPagesData().size(), 100);
        QVERIFY(!t.overlay.isVisible());
        QVERIFY(!t.cache.exists(DataCache::Hullbook));
    }

    // --- HullbookModel -------------------------------------------------------------

    void modelOwnsItsRows()
    {
        HullbookModel model;
        // The tester listens to the model's signals and fails the test if a change breaks the item
        // model rules, such as a row count that moves unannounced.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setCatalogue({record(1, u"T-34"_s), record(2, u"IS"_s), record(3, u"KV-1"_s)});
        QCOMPARE(model.rowCount(), 0); // told at the redraw
        model.redraw();
        QCOMPARE(model.rowCount(), 3);
        // The numbers are positions in the catalogue, in display order: 2 then 0 shows KV-1 (id 3)
        // first and T-34 (id 1) second.
        model.setRows({2, 0});
        model.redraw();
        QCOMPARE(model.rowCount(), 2);
        const QModelIndex first = model.index(0);
        QCOMPARE(model.data(first, HullbookModel::TankIdRole).toString(), u"3"_s);
        QCOMPARE(model.data(first, Qt::DisplayRole).toString(), u"3"_s);
        QCOMPARE(model.data(first, HullbookModel::RecordRole).toJsonObject(), record(3, u"KV-1"_s));
        QCOMPARE(model.data(first, HullbookModel::CellRole).value<VehicleCell>().nameLabel.text, u"KV-1"_s);
        QCOMPARE(model.roleNames().value(HullbookModel::CellRole), QByteArray("cell"));
        QCOMPARE(model.roleNames().value(HullbookModel::RecordRole), QByteArray("record"));
        // Rows are counted as shown, not as in the catalogue: with two rows shown, row 2 is past
        // the end and gives an empty record, though the catalogue has a third vehicle.
        QVERIFY(model.record(2).isEmpty());
        // The rows chosen above, 2 and 0, must not outlive the catalogue they point into.
        model.setCatalogue({});
        model.redraw();
        QCOMPARE(model.rowCount(), 0);
    }

    // The search bar hands its text over as it is typed; the cells shimmer for
    // it, and the view hears the count, only when the grid is drawn again.
    void modelTakesSearchTextAndCountAtTheRedraw()
    {
        HullbookModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counted(&model, &HullbookModel::countChanged);
        model.setCatalogue({record(1, u"T-34"_s), record(2, u"IS"_s)});
        model.redraw();
        QCOMPARE(counted.size(), 1);
        QCOMPARE(model.property("count").toInt(), 2);
        model.setSearchText(u"IS"_s);
        QVERIFY(!model.cell(1).shimmering);
        QVERIFY(model.shimmeringId().isEmpty());
        model.redraw();
        QVERIFY(model.cell(1).shimmering);
        QCOMPARE(counted.size(), 2);
        // The index follows the new list: every record passes no filter.
        QCOMPARE(model.hullbookIndex().filter({}, true), (QList<qsizetype>{0, 1}));
    }

    void modelShimmerStopsUntilTheNextRedraw()
    {
        HullbookModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Ids 1 and 3 share a name, so one search text makes rows 0 and 2 shimmer while row 1
        // stays still.
        model.setCatalogue({record(1, u"T-34"_s), record(2, u"IS"_s), record(3, u"T-34"_s)});
        model.setSearchText(u"T-34"_s);
        model.redraw();
        QVERIFY(model.cell(0).shimmering);
        QVERIFY(!model.cell(1).shimmering);
        QCOMPARE(model.shimmeringId(), u"3"_s); // the last one shown
        // Reading cells changes nothing.
        QCOMPARE(model.cell(2), model.cell(2));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The argument is a vehicle id, not a row. Stopping id 3 reports a change for row 2 alone,
        // and id 1 becomes the last one still shimmering.
        model.stopShimmer(u"3"_s);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 2);
        QVERIFY(!model.cell(2).shimmering);
        QVERIFY(model.cell(0).shimmering);
        QCOMPARE(model.shimmeringId(), u"1"_s);
        model.redraw();
        QVERIFY(model.cell(2).shimmering);
    }

    // A tier or nation the pictures do not know shows no picture: the
    // server's text never becomes a path among the bundled pictures.
    void modelShowsOnlyBundledTierAndFlag_data()
    {
        QTest::addColumn<QString>("tier");
        QTest::addColumn<QString>("nation");
        QTest::addColumn<QString>("tierImage");
        QTest::addColumn<QString>("flag");
        QTest::newRow("known") << u"8"_s << u"germany"_s << u"8tier.png"_s << u"nGE.png"_s;
        QTest::newRow("markup") << u"<img src='file:///etc/hosts'>"_s << u"<b>x</b>"_s << QString() << QString();
        QTest::newRow("a path") << u"../../qt/qml/Main.qml"_s << u"../flags/x"_s << QString() << QString();
    }
    void modelShowsOnlyBundledTierAndFlag()
    {
        QFETCH(QString, tier);
        QFETCH(QString, nation);
        QFETCH(QString, tierImage);
        QFETCH(QString, flag);
        QJsonObject r = record(1, u"T-34"_s);
        r.insert(u"tier"_s, tier);
        r.insert(u"nation"_s, nation);
        HullbookModel model;
        model.setCatalogue({r});
        model.redraw();
        const VehicleCell cell = model.cell(0);
        QCOMPARE(cell.tierImage.name, tierImage);
        QCOMPARE(cell.flag.name, flag);
    }

    // --- HullbookFilterMenu --------------------------------------------------------

    void menuSelectionFollowsTheTappedRows()
    {
        TestServices t;
        HullbookFilterMenu menu;
        menu.build(t.localizer);
        menu.reset();
        QCOMPARE(menu.filterOption(), u" AND "_s);
        QCOMPARE(menu.sortString(), u"numeric"_s);

        // A filter row carries the search key and the value that selecting it adds under that key.
        const FilterRow ussr = menu.definitions().filterTitles.at(6);
        QCOMPARE(menu.select(0, 6), HullbookFilterMenu::Change::Filter);
        QCOMPARE(menu.searchOptions().value(ussr.type), QStringList{ussr.data});
        QVERIFY(menu.row(0, 6).selected);
        QCOMPARE(menu.select(0, 6), HullbookFilterMenu::Change::Filter); // again: off
        // Taking off the last value removes the key too, so no empty list stays behind in the
        // options.
        QVERIFY(!menu.searchOptions().contains(ussr.type));

        QCOMPARE(menu.select(1, 0), HullbookFilterMenu::Change::Filter);
        QCOMPARE(menu.filterOption(), u" OR "_s);
        QVERIFY(!menu.matchAll());

        QCOMPARE(menu.select(2, 4), HullbookFilterMenu::Change::Sort);
        QCOMPARE(menu.sortString(), u"tier"_s);
        QCOMPARE(menu.select(2, 4), HullbookFilterMenu::Change::Sort); // again: the first key
        QCOMPARE(menu.sortString(), u"numeric"_s);

        // A row or column out of range is ignored and reported as no change.
        QCOMPARE(menu.select(2, 99), HullbookFilterMenu::Change::None);
        QCOMPARE(menu.select(7, 0), HullbookFilterMenu::Change::None);
        menu.setNameSearch(u"T-34"_s);
        QCOMPARE(menu.searchOptions().value(u"name"_s), QStringList{u"T-34"_s});
        // An empty name removes the name key. As the nation filter is already off, nothing is
        // left.
        menu.setNameSearch(QString());
        QVERIFY(menu.searchOptions().isEmpty());
    }

    void menuColumnsOpenAndCloseAfterAPick()
    {
        TestServices t;
        HullbookFilterMenu menu;
        menu.build(t.localizer);
        QSignalSpy changed(&menu, &HullbookFilterMenu::changed);
        // At most one column is open, and -1 stands for none.
        menu.openColumn(1);
        QCOMPARE(menu.openColumnIndex(), 1);
        QCOMPARE(menu.columnHeader(1).color, FilterMenuLook::TintColor);
        menu.openColumn(1); // the open one: closes
        QCOMPARE(menu.openColumnIndex(), -1);
        menu.openColumn(0);
        menu.selectionShown(0); // a filter row: the column stays open
        // Twice the closing delay is long enough for a wrongly started close to show.
        QTest::qWait(FilterMenuLook::CloseDelayMs * 2);
        QCOMPARE(menu.openColumnIndex(), 0);
        menu.selectionShown(2); // a sort row: closes soon after
        // Closing is delayed, so the column is still open right after the pick.
        QCOMPARE(menu.openColumnIndex(), 0);
        QTRY_COMPARE(menu.openColumnIndex(), -1);
        QVERIFY(changed.size() >= 5);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the moc output is included below it.
QTEST_MAIN(TestHullbookParts)
#include "tst_hullbook_parts.moc"
