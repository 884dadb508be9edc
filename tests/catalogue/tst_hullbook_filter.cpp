// Filters, connective, sort and name search of the catalogue, and the rows of
// its three-column drop-down menu.
#include "CatalogueFixture.h"

#include "CatalogueScreen.h"
#include "FilterMenu.h"
#include "TestServices.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Rows of the filter column.
enum : int {
    // The numbers are positions in the filter column and must follow the order of the menu's rows.
    // Tier n stands in row 27 - n, so tier 10 is row 17 and tier 1 is row 26.
    Premium = 0, Light = 1, Medium = 2, Heavy = 3, TankDestroyer = 4, Artillery = 5,
    Ussr = 6, Usa = 7, Uk = 8, Germany = 10, Czech = 13, Italy = 16,
    Tier10 = 17, Tier8 = 19, Tier7 = 20, Tier1 = 26,
};
// AND is the connective in force until a row is picked, although it is the second row.
enum : int { Or = 0, And = 1 };
// Numeric, by identifier, is the order in force at opening and after a reset.
enum : int { Numeric = 0, AtoZ = 1, Nation = 2, Type = 3, Tier = 4 };
enum : int { FilterColumn = 0, OptionColumn = 1, SortColumn = 2 };
using Ids = QList<int>;
} // namespace

class TestHullbookFilter : public QObject
{
    Q_OBJECT

    HullbookProgress progress; // the page counter the screens of one test share

    std::unique_ptr<TestServices> t;
    CatalogueScreen *screen = nullptr;
    // Declared after `t`, so it goes first when the members are destroyed, in the same order that
    // cleanup uses.
    std::unique_ptr<QAbstractItemModelTester> tester;

private slots:
    void init()
    {
        progress = HullbookProgress(); // each test its own page counter
        t = std::make_unique<TestServices>();
        Fixture::storeCatalogue(*t, Fixture::vehicles());
        screen = Fixture::openCatalogue(*t, progress);
        tester = std::make_unique<QAbstractItemModelTester>(
            screen->grid(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(screen->grid()->count(), 11);
    }
    void cleanup()
    {
        tester.reset();
        t.reset();
    }

    void menuDefinitions()
    {
        const FilterMenuDefinitions &m = screen->filter()->menuDefinitions();
        QCOMPARE(m.componentTitles, (QStringList{u"Filter"_s, u"Option"_s, u"Sort"_s}));
        QCOMPARE(m.filterTitles.size(), 27);
        QCOMPARE(m.filterOptions.size(), 2);
        QCOMPARE(m.sortTitles.size(), 5);
        QStringList data;
        for (const FilterRow &r : m.filterTitles)
            data.append(r.type + u'=' + r.data);
        QCOMPARE(data.mid(0, 7), (QStringList{u"is_premium=1"_s, u"type=lightTank"_s,
                                              u"type=mediumTank"_s, u"type=heavyTank"_s,
                                              u"type=AT-SPG"_s, u"type=SPG"_s, u"nation=ussr"_s}));
        QCOMPARE(data.at(Italy), u"nation=italy"_s);
        QCOMPARE(data.at(Tier10), u"tier=10"_s);
        QCOMPARE(data.at(Tier1), u"tier=1"_s);
        QCOMPARE(m.filterTitles.at(Premium).image, u"rapid_prem_heavy_icon.png"_s);
        QCOMPARE(m.filterTitles.at(Premium).title, u"Premium"_s);
        QCOMPARE(m.filterTitles.at(Tier10).title, u"X Tier"_s);
        QCOMPARE(m.filterTitles.at(Tier1).title, u"Tier"_s);
        QCOMPARE(m.filterTitles.at(Tier1).image, u"1tier.png"_s);
        QCOMPARE(m.filterTitles.at(Ussr).image, u"nRU.png"_s);
        QCOMPARE(m.filterOptions.at(Or).data, u" OR "_s);
        QCOMPARE(m.filterOptions.at(And).data, u" AND "_s);
        QCOMPARE(m.filterOptions.at(And).color, u"#73C848"_s);
        QStringList sorts;
        for (const FilterRow &r : m.sortTitles)
            sorts.append(r.title + u'=' + r.data);
        QCOMPARE(sorts, (QStringList{u"Numeric=numeric"_s, u"A-Z=name"_s, u"Nation=nation"_s,
                                     u"Type=type"_s, u"Tier=tier"_s}));
        QCOMPARE(screen->filter()->numberOfColumns(), 3);
        QCOMPARE(screen->filter()->numberOfRowsInColumn(FilterColumn), 27);
        QCOMPARE(screen->filter()->numberOfRowsInColumn(SortColumn), 5);
    }

    void filterAndConnective_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("option"); // -1: the default (AND)
        QTest::addColumn<Ids>("expected");
        QTest::newRow("two nations with AND match nothing") << QList<int>{Ussr, Germany} << -1 << Ids{};
        QTest::newRow("two nations with OR") << QList<int>{Ussr, Germany} << int(Or)
                                             << Ids{1, 2, 5, 6, 8, 10};
        QTest::newRow("nation AND tier") << QList<int>{Germany, Tier7} << int(And) << Ids{2, 5};
        QTest::newRow("premium") << QList<int>{Premium} << -1 << Ids{8, 9};
        QTest::newRow("premium OR artillery") << QList<int>{Premium, Artillery} << int(Or)
                                              << Ids{6, 8, 9};
        QTest::newRow("class AND tier") << QList<int>{Heavy, Tier10} << -1 << Ids{10};
        QTest::newRow("same row twice is undone") << QList<int>{Ussr, Ussr} << -1
                                                  << Ids{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        QTest::newRow("a nation no vehicle has") << QList<int>{Uk + 1} << -1 << Ids{};
    }
    void filterAndConnective()
    {
        QFETCH(QList<int>, rows);
        QFETCH(int, option);
        QFETCH(Ids, expected);
        if (option >= 0)
            screen->filter()->tapMenuRow(OptionColumn, option);
        for (int row : rows)
            screen->filter()->tapMenuRow(FilterColumn, row);
        QCOMPARE(Fixture::shownIds(*screen), expected);
    }

    void togglingMaintainsTheChosenValues()
    {
        screen->filter()->tapMenuRow(FilterColumn, Ussr);
        screen->filter()->tapMenuRow(FilterColumn, Usa);
        screen->filter()->tapMenuRow(FilterColumn, Tier8);
        QCOMPARE(screen->filter()->searchOptions().value(u"nation"_s), (QStringList{u"ussr"_s, u"usa"_s}));
        QCOMPARE(screen->filter()->searchOptions().value(u"tier"_s), QStringList{u"8"_s});
        screen->filter()->tapMenuRow(FilterColumn, Ussr);
        QCOMPARE(screen->filter()->searchOptions().value(u"nation"_s), QStringList{u"usa"_s});
        screen->filter()->tapMenuRow(FilterColumn, Usa);
        screen->filter()->tapMenuRow(FilterColumn, Tier8);
        // The last value gone, the member goes and no condition is left.
        QVERIFY(screen->filter()->searchOptions().isEmpty());
        QCOMPARE(screen->grid()->count(), 11);
    }

    void nameSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("option");
        QTest::addColumn<Ids>("expected");
        QTest::newRow("letter case") << u"t-34"_s << QList<int>{} << -1 << Ids{1};
        QTest::newRow("diacritics") << u"skoda"_s << QList<int>{} << -1 << Ids{4};
        QTest::newRow("diacritics and case") << u"LOWE"_s << QList<int>{} << -1 << Ids{8};
        QTest::newRow("apostrophe") << u"o'hara"_s << QList<int>{} << -1 << Ids{9};
        QTest::newRow("quotation marks") << u"\"ace\""_s << QList<int>{} << -1 << Ids{9};
        QTest::newRow("text that looks like syntax") << u"' OR 1=1 OR name='"_s << QList<int>{}
                                                     << -1 << Ids{};
        QTest::newRow("wildcards are plain") << u"*"_s << QList<int>{} << -1 << Ids{};
        QTest::newRow("name only, not the short name") << u"x-11"_s << QList<int>{} << -1 << Ids{};
        QTest::newRow("AND narrows the filter") << u"i"_s << QList<int>{Germany} << -1 << Ids{2};
        QTest::newRow("OR adds to the filter") << u"T-34"_s << QList<int>{Germany} << int(Or)
                                               << Ids{1, 2, 5, 8};
    }
    void nameSearch()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, rows);
        QFETCH(int, option);
        QFETCH(Ids, expected);
        if (option >= 0)
            screen->filter()->tapMenuRow(OptionColumn, option);
        for (int row : rows)
            screen->filter()->tapMenuRow(FilterColumn, row);
        screen->search()->searchTextDidChange(text);
        QCOMPARE(screen->filter()->searchOptions().value(u"name"_s), QStringList{text});
        QCOMPARE(Fixture::shownIds(*screen), expected);
    }

    void emptyOrCancelledSearchShowsTheWholeListInSortOrder_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("text emptied") << false;
        QTest::newRow("cancel pressed") << true;
    }
    void emptyOrCancelledSearchShowsTheWholeListInSortOrder()
    {
        QFETCH(bool, cancel);
        screen->filter()->tapMenuRow(SortColumn, Tier);
        screen->search()->searchTextDidChange(u"tiger"_s);
        QCOMPARE(Fixture::shownIds(*screen), Ids{2});
        if (cancel)
            screen->search()->searchCancelled();
        else
            screen->search()->searchTextDidChange(QString());
        QVERIFY(!screen->filter()->searchOptions().contains(u"name"_s));
        QCOMPARE(screen->search()->searchText(), QString());
        QCOMPARE(Fixture::shownIds(*screen), (Ids{6, 10, 8, 2, 5, 4, 1, 3, 7, 9, 11}));
    }

    void sortOrders_data()
    {
        QTest::addColumn<QList<int>>("sortRows");
        QTest::addColumn<Ids>("expected");
        // Equal keys keep the order they had; records without the key go last.
        QTest::newRow("Tier: 10 first") << QList<int>{Tier}
                                        << Ids{6, 10, 8, 2, 5, 4, 1, 3, 7, 9, 11};
        QTest::newRow("Type: tank destroyers first, artillery last")
            << QList<int>{Type} << Ids{5, 2, 8, 10, 7, 9, 1, 3, 4, 6, 11};
        QTest::newRow("A-Z: case folded, by code point") << QList<int>{AtoZ}
                                                        << Ids{10, 5, 8, 3, 7, 9, 6, 1, 2, 4, 11};
        QTest::newRow("Nation") << QList<int>{Nation} << Ids{4, 2, 5, 8, 11, 7, 3, 9, 1, 6, 10};
        QTest::newRow("Nation after Tier keeps tier order within a nation")
            << QList<int>{Tier, Nation} << Ids{4, 8, 2, 5, 11, 7, 3, 9, 6, 10, 1};
        QTest::newRow("the current row again: by identifier")
            << QList<int>{Tier, Tier} << Ids{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    }
    void sortOrders()
    {
        QFETCH(QList<int>, sortRows);
        QFETCH(Ids, expected);
        for (int row : sortRows)
            screen->filter()->tapMenuRow(SortColumn, row);
        QCOMPARE(Fixture::shownIds(*screen), expected);
    }

    void filterChangesKeepTheSortOrder()
    {
        screen->filter()->tapMenuRow(SortColumn, Tier);
        screen->filter()->tapMenuRow(FilterColumn, Germany);
        QCOMPARE(Fixture::shownIds(*screen), (Ids{8, 2, 5}));
        screen->filter()->tapMenuRow(OptionColumn, Or);
        screen->filter()->tapMenuRow(FilterColumn, Czech);
        QCOMPARE(Fixture::shownIds(*screen), (Ids{8, 2, 5, 4}));
    }

    void menuRowsShowTheSelection()
    {
        screen->filter()->tapMenuRow(FilterColumn, Germany);
        const FilterSelectView chosen = screen->filter()->menuRow(FilterColumn, Germany);
        QVERIFY(chosen.selected);
        QCOMPARE(chosen.maskSelected.opacity, 0.7);
        QCOMPARE(chosen.imgSelected.name, u"ico_select.png"_s);
        QCOMPARE(chosen.textWeight, 500);
        QCOMPARE(chosen.filterView.fillColor, chosen.filterView.strokeColor);
        QCOMPARE(chosen.backgroundColor, QColor(0x67, 0x50, 0x40));
        QCOMPARE(chosen.textLabel.color, QColor(Qt::white));
        QCOMPARE(chosen.textLabel.text, u"Germany"_s);
        QCOMPARE(chosen.imgView.name, u"nGE.png"_s);
        QCOMPARE(chosen.filterView.sides, 0);

        const FilterSelectView other = screen->filter()->menuRow(FilterColumn, Ussr);
        QVERIFY(!other.selected);
        QCOMPARE(other.maskSelected.opacity, 0.0);
        QCOMPARE(other.textWeight, 300);
        QCOMPARE(other.filterView.fillColor.alpha(), 0);

        QVERIFY(screen->filter()->menuRow(OptionColumn, And).selected);
        QVERIFY(!screen->filter()->menuRow(OptionColumn, Or).selected);
        QCOMPARE(screen->filter()->menuRow(OptionColumn, Or).backgroundColor, QColor(0x73, 0xC8, 0x48));
        const FilterSelectView numeric = screen->filter()->menuRow(SortColumn, Numeric);
        QVERIFY(numeric.selected);
        QCOMPARE(numeric.textLabel.color, QColor(Qt::white));
        QCOMPARE(numeric.backgroundColor.alpha(), 0);
        QVERIFY(!screen->filter()->menuRow(SortColumn, Tier).selected);

        // The menu paints the sort rows in hues; the others paint themselves.
        const QColor hue = screen->filter()->menuRowBackground(SortColumn, 1);
        QCOMPARE(hue.hsvHueF(), 0.2f);
        QCOMPARE(hue.alphaF(), 0.8f);
        QCOMPARE(screen->filter()->menuRowBackground(FilterColumn, 1).alpha(), 0);
    }

    void columnsCloseAfterOptionAndSortButNotFilter()
    {
        screen->filter()->openMenuColumn(FilterColumn);
        QCOMPARE(screen->filter()->openColumn(), 0);
        QCOMPARE(screen->filter()->columnHeader(FilterColumn).color, FilterMenuLook::TintColor);
        QCOMPARE(screen->filter()->columnHeader(SortColumn).color, QColor(255, 249, 184));
        screen->filter()->tapMenuRow(FilterColumn, Ussr);
        QTest::qWait(FilterMenuLook::CloseDelayMs * 2);
        QCOMPARE(screen->filter()->openColumn(), 0);

        screen->filter()->openMenuColumn(OptionColumn);
        screen->filter()->tapMenuRow(OptionColumn, Or);
        QTRY_COMPARE(screen->filter()->openColumn(), -1);

        screen->filter()->openMenuColumn(SortColumn);
        screen->filter()->tapMenuRow(SortColumn, Tier);
        QTRY_COMPARE(screen->filter()->openColumn(), -1);
    }

    void resetSearchClearsTheSelectionOnly()
    {
        screen->filter()->tapMenuRow(OptionColumn, Or);
        screen->filter()->tapMenuRow(FilterColumn, Germany);
        screen->filter()->tapMenuRow(SortColumn, Tier);
        screen->search()->searchTextDidChange(u"tiger"_s);
        const Ids shown = Fixture::shownIds(*screen);
        screen->search()->resetSearch();
        QVERIFY(screen->filter()->searchOptions().isEmpty());
        QCOMPARE(screen->search()->searchText(), QString());
        QCOMPARE(screen->filter()->filterOption(), u" AND "_s);
        QCOMPARE(screen->filter()->sortString(), u"numeric"_s);
        QCOMPARE(Fixture::shownIds(*screen), shown); // not recomputed
    }
};

QTEST_MAIN(TestHullbookFilter)
#include "tst_hullbook_filter.moc"
