// The catalogue's grid (item sizes, cells, shimmer), the pick with its profile
// fetch or per-vehicle file, the hand-over to the profile screen and the container.
#include "CatalogueFixture.h"

#include "CatalogueScreens.h"
#include "CatalogueScreen.h"
#include "CataloguePicker.h"
#include "VehicleProfileScreen.h"
#include "TestServices.h"
#include "VehicleScreens.h"

#include "cache/DataCache.h"
#include "services/AlertPresenter.h"
#include "services/Device.h"
#include "services/Navigator.h"
#include "services/ProgressOverlay.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The catalogue's own profile request (the profile screen's has two slashes).
int catalogueProfileRequests(const TestServices &t)
{
    // Each comparison yields a bool that adds 0 or 1, so the sum is the number of matching
    // requests. A path that ends in two slashes also passes the first check, so the second one has
    // to take it out again.
    int n = 0;
    for (const auto &r : t.http.requests())
        n += r.path().endsWith(u"/vehicleprofile/"_s) && !r.path().endsWith(u"//"_s);
    return n;
}

int rowOf(const CatalogueScreen &screen, int tankId)
{
    return int(Fixture::shownIds(screen).indexOf(tankId));
}

// An undefined value leaves "data" out altogether, while null, an array or an empty object goes in
// as it is. The status is "ok" in each case, so the rows of a data-driven test differ by their
// data alone.
QJsonObject profileAnswer(const QJsonValue &data)
{
    QJsonObject doc{{u"status"_s, u"ok"_s}};
    if (!data.isUndefined())
        doc.insert(u"data"_s, data);
    return doc;
}

// The hp of 420 differs from the 300 and 2000 in the records the tests build by hand, so a fetched
// profile cannot be mistaken for one of those.
const QJsonObject Profile{{u"tank_id"_s, 1}, {u"hp"_s, 420}};

} // namespace

class TestCataloguePick : public QObject
{
    Q_OBJECT

    HullbookProgress progress; // the page counter the screens of one test share

    std::unique_ptr<TestServices> t;
    CatalogueScreen *screen = nullptr;

    VehicleProfileScreen *shownProfile() const { return qobject_cast<VehicleProfileScreen *>(t->navigator.top(2)); }

private slots:
    void init()
    {
        progress = HullbookProgress(); // each test its own page counter
        t = std::make_unique<TestServices>();
        registerVehicleScreens(t->factory);
        registerCatalogueScreens(t->factory);
        Fixture::storeCatalogue(*t, Fixture::vehicles());
        screen = Fixture::openCatalogue(*t, progress);
        QCOMPARE(screen->grid()->count(), 11);
    }
    void cleanup() { t.reset(); }

    // The expected height is the width times 0.84 in each row, for example 177 * 0.84 = 148.68.
    // The width does not simply grow with the screen: 667 points give 156, less than the 177 for
    // 375 points.
    void itemSizes_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<QSizeF>("expected");
        QTest::newRow("phone upright, 375") << 375.0 << 667.0 << QSizeF(177, 148.68);
        QTest::newRow("phone held sideways, 667") << 667.0 << 375.0 << QSizeF(156, 131.04);
        QTest::newRow("tablet upright, 768") << 768.0 << 1024.0 << QSizeF(182, 152.88);
        QTest::newRow("tablet held sideways, 1024") << 1024.0 << 768.0 << QSizeF(160, 134.4);
    }
    void itemSizes()
    {
        QFETCH(qreal, width);
        QFETCH(qreal, height);
        QFETCH(QSizeF, expected);
        // The screen was opened before this call, so the sizes have to follow the device as it is
        // now and not as it was at opening.
        t->device.setScreenSize(width, height);
        QCOMPARE(screen->itemWidth(), expected.width());
        // The comparison has a relative tolerance, because a product such as 148.68 has no exact
        // binary form. Such a tolerance needs values other than zero, which all these heights are.
        QVERIFY(qFuzzyCompare(screen->itemHeight(), expected.height()));
    }

    void cells()
    {
        const VehicleCell lowe = screen->grid()->cell(rowOf(*screen, 8));
        QCOMPARE(lowe.nameLabel.text, u"Löwe"_s);
        QCOMPARE(lowe.nameLabel.fontSize, 24.0);
        QCOMPARE(lowe.classIcon.name, u"rapid_prem_heavy_icon.png"_s);
        QCOMPARE(lowe.typeLabel.text, u"heavyTank"_s);
        QCOMPARE(lowe.tierImage.name, u"8tier.png"_s);
        QCOMPARE(lowe.flag.name, u"nGE.png"_s);
        QCOMPARE(lowe.spareLabel.text, QString());
        // No bundled picture of it: loaded from its address with the placeholder.
        QCOMPARE(lowe.picture.url, QUrl(u"http://127.0.0.1:9/vehicles/8.png"_s));
        QCOMPARE(lowe.picture.placeholder, u"placeholder.png"_s);
        QVERIFY(lowe.activity);
        QVERIFY(!lowe.shimmering);

        QCOMPARE(screen->grid()->cell(rowOf(*screen, 10)).classIcon.name, u"rapid_heavy_icon.png"_s);
        QCOMPARE(screen->grid()->cell(rowOf(*screen, 10)).tierImage.name, u"10tier.png"_s);

        // A null short name: empty name and type, no class icon; the rest as usual.
        const VehicleCell matilda = screen->grid()->cell(rowOf(*screen, 7));
        QCOMPARE(matilda.nameLabel.text, QString());
        QCOMPARE(matilda.typeLabel.text, QString());
        QVERIFY(matilda.classIcon.isEmpty());
        QCOMPARE(matilda.flag.name, u"nUK.png"_s);
        QCOMPARE(matilda.tierImage.name, u"4tier.png"_s);

        // Without a tier or a type: no tier image and no class icon.
        const VehicleCell x11 = screen->grid()->cell(rowOf(*screen, 11));
        QVERIFY(x11.tierImage.isEmpty());
        QCOMPARE(x11.flag.name, u"nIT.png"_s);
    }

    void exactShortNameShimmers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shimmers");
        QTest::newRow("exact") << u"T-34"_s << true;
        QTest::newRow("other letter case") << u"t-34"_s << false;
        QTest::newRow("part of it") << u"T-3"_s << false;
    }
    void exactShortNameShimmers()
    {
        QFETCH(QString, text);
        QFETCH(bool, shimmers);
        screen->search()->searchTextDidChange(text);
        QCOMPARE(Fixture::shownIds(*screen), QList<int>{1});
        const VehicleCell cell = screen->grid()->cell(0);
        QCOMPARE(cell.shimmering, shimmers);
        QCOMPARE(cell.nameLabel.shimmer, shimmers);
        QCOMPARE(cell.nameLabel.fontSize, shimmers ? 38.0 : 24.0);
        QCOMPARE(cell.shimmerOffset, shimmers ? -56.0 : 0.0);
        QCOMPARE(screen->grid()->shimmeringId(), shimmers ? u"1"_s : QString());
    }

    void pickStopsTheShimmerAndRedrawStartsIt()
    {
        screen->search()->searchTextDidChange(u"T-34"_s);
        QVERIFY(screen->grid()->cell(0).shimmering);
        screen->pick()->didSelectItem(0);
        QCOMPARE(screen->grid()->shimmeringId(), QString());
        QVERIFY(!screen->grid()->cell(0).shimmering);
        screen->loading()->reloadCollectionView();
        QVERIFY(screen->grid()->cell(0).shimmering);
        QVERIFY(!screen->loading()->isRefreshing());
    }

    void perVehicleFileOpensTheProfileWithoutRequest()
    {
        const QJsonObject stored{{u"Core"_s, Fixture::vehicles().value(u"3"_s)},
                                 {u"VehicleProfile"_s, QJsonObject{{u"hp"_s, 300}}},
                                 {u"Wiki"_s, QJsonArray{QJsonObject{{u"text"_s, u"note"_s}}}}};
        t->cache.save(DataCache::vehicleFile(u"3"_s), stored);
        t->cache.waitForWrites();
        screen->pick()->didSelectItem(rowOf(*screen, 3));
        QCOMPARE(catalogueProfileRequests(*t), 0);
        QCOMPARE(screen->pick()->tankId(), u"3"_s);
        QVERIFY(shownProfile());
        QCOMPARE(shownProfile()->unit(1), stored);
        QCOMPARE(shownProfile()->unit(2), UnitRecord());
        QCOMPARE(shownProfile()->unitNumber(), 0);

        // The next pick, fetched, is a fresh record: no notes of the earlier one.
        screen->pick()->didSelectItem(rowOf(*screen, 1));
        QCOMPARE(catalogueProfileRequests(*t), 1);
        t->http.respondTo(u"/vehicleprofile/"_s, profileAnswer(QJsonObject{{u"1"_s, Profile}}));
        QVERIFY(!screen->pick()->zqTANK().contains(u"Wiki"_s));
    }

    void unreadablePerVehicleFileAsksTheServer_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not an archive") << QByteArray("\xff\x00junk", 6);
        QTest::newRow("no vehicle record") << DataCache::encode(QJsonArray{1});
    }
    void unreadablePerVehicleFileAsksTheServer()
    {
        QFETCH(QByteArray, bytes);
        QDir().mkpath(t->cache.directory());
        QFile file(t->cache.path(DataCache::vehicleFile(u"1"_s)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        screen->pick()->didSelectItem(rowOf(*screen, 1));
        QCOMPARE(catalogueProfileRequests(*t), 1);
        QVERIFY(!shownProfile());
    }

    void profileAnswers_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("opens");
        QTest::newRow("a profile") << profileAnswer(QJsonObject{{u"1"_s, Profile}}) << true;
        QTest::newRow("a null member") << profileAnswer(QJsonObject{{u"1"_s, QJsonValue::Null}})
                                       << false;
        QTest::newRow("empty data") << profileAnswer(QJsonObject()) << false;
        QTest::newRow("no data (API error)") << profileAnswer(QJsonValue::Undefined) << false;
        QTest::newRow("data not an object") << profileAnswer(QJsonArray{Profile}) << false;
    }
    void profileAnswers()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, opens);
        screen->pick()->didSelectItem(rowOf(*screen, 1));
        QCOMPARE(t->overlay.status(), u"T-34 Loading..."_s);
        const auto &request = t->http.last();
        QCOMPARE(request.param(u"tank_id"_s), u"1"_s);
        QCOMPARE(request.param(u"language"_s), u"en"_s);
        QVERIFY(request.hasParam(u"application_id"_s));
        t->http.respond(t->http.count() - 1, answer);
        QVERIFY(!t->overlay.isVisible());
        if (opens) {
            QVERIFY(shownProfile());
            const UnitRecord unit = shownProfile()->unit(1);
            QCOMPARE(unit.value(u"Core"_s).toObject(), Fixture::vehicles().value(u"1"_s).toObject());
            QCOMPARE(unit.value(u"VehicleProfile"_s).toObject(), Profile);
            QCOMPARE(t->alerts.history().size(), 0);
        } else {
            QVERIFY(!shownProfile());
            QCOMPARE(t->alerts.title(), u"No data"_s);
            QCOMPARE(t->alerts.message(), u"Can not load data"_s);
            QCOMPARE(t->alerts.buttonTitles(), (QStringList{u"Reload"_s, u"Ok"_s}));
        }
    }

    void profileFailureShowsTheCommonAlert()
    {
        screen->pick()->didSelectItem(rowOf(*screen, 1));
        t->http.fail(t->http.count() - 1);
        QVERIFY(!shownProfile());
        QVERIFY(!t->overlay.isVisible());
        QCOMPARE(t->alerts.title(), u"Error"_s);
        QCOMPARE(t->alerts.message(), u"Can not load data"_s);
        QCOMPARE(t->alerts.buttonTitles(), QStringList{u"Dismiss"_s});
    }

    void noDataReloadDownloadsAgain_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("downloads");
        QTest::newRow("Reload") << 0 << true;
        QTest::newRow("Ok") << 1 << false;
    }
    void noDataReloadDownloadsAgain()
    {
        QFETCH(int, button);
        QFETCH(bool, downloads);
        screen->pick()->didSelectItem(rowOf(*screen, 1));
        t->http.respond(t->http.count() - 1, profileAnswer(QJsonObject{{u"1"_s, QJsonValue::Null}}));
        const int before = t->http.count();
        t->alerts.press(button);
        QCOMPARE(t->http.count(), before + (downloads ? 1 : 0));
        if (downloads)
            QCOMPARE(t->http.last().param(u"page_no"_s), u"0"_s);
    }

    void containerPicksOneSideAndKeepsTheOther_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("side 1") << 1;
        QTest::newRow("side 2") << 2;
    }
    void containerPicksOneSideAndKeepsTheOther()
    {
        QFETCH(int, side);
        const UnitRecord kept{{u"Core"_s, Fixture::vehicles().value(u"10"_s)},
                              {u"VehicleProfile"_s, QJsonObject{{u"hp"_s, 2000}}}};
        // As the profile screen opens the container: the kept record, the side to fill.
        auto *tank = qobject_cast<VehicleProfileScreen *>(t->factory.create(u"VehicleProfileScreen"_s, t->services));
        tank->setUnits(0, kept);
        t->navigator.push(tank);
        auto *container = qobject_cast<CataloguePicker *>(t->factory.create(u"CataloguePicker"_s, t->services));
        QVERIFY(container);
        static_cast<VehiclePicker *>(container)->setPickContext(side, side == 2 ? kept : UnitRecord(),
                                                                side == 1 ? kept : UnitRecord());
        t->navigator.push(container);
        // The stack rule never takes the tab's own catalogue (its root).
        QCOMPARE(t->navigator.stack(2), (QList<Screen *>{screen, tank, container}));
        QCOMPARE(container->title(), u"Hullbook"_s);
        QCOMPARE(container->leftBarButton().title, u"Reset"_s);
        QVERIFY(container->hasRightBarButton());
        CatalogueScreen *embedded = container->catalogueScreen();
        QVERIFY(embedded);
        QCOMPARE(embedded->pick()->unitNumber(), side);
        QCOMPARE(embedded->grid()->count(), 11);

        embedded->pick()->didSelectItem(rowOf(*embedded, 1));
        t->http.respondTo(u"/vehicleprofile/"_s, profileAnswer(QJsonObject{{u"1"_s, Profile}}));
        auto *compared = shownProfile();
        QVERIFY(compared && compared != tank);
        QCOMPARE(compared->unitNumber(), side);
        QCOMPARE(compared->unit(3 - side), kept);
        QCOMPARE(Unit::tankId(compared->unit(side)), u"1"_s);
        // The new profile screen's own stack rule dropped the one being replaced.
        QCOMPARE(t->navigator.stack(2), (QList<Screen *>{screen, container, compared}));
        // A second compare replaces the first picker; the root still stays.
        compared->embedCatalogue(side == 1 ? 200 : 201);
        auto *again = qobject_cast<CataloguePicker *>(t->navigator.top(2));
        QVERIFY(again && again != container);
        QCOMPARE(t->navigator.stack(2), (QList<Screen *>{screen, compared, again}));
    }

    void containerButtons()
    {
        auto *container = new CataloguePicker(t->services, progress);
        t->navigator.push(container);
        QCOMPARE(t->http.count(), 0);
        CatalogueScreen *embedded = container->catalogueScreen();
        embedded->filter()->tapMenuRow(0, 10);
        QCOMPARE(embedded->grid()->count(), 3);
        // "Reset": opens from the cache again, with filters cleared.
        container->triggerBarButton(0);
        QCOMPARE(t->http.count(), 0);
        QCOMPARE(embedded->grid()->count(), 11);
        QVERIFY(embedded->filter()->searchOptions().isEmpty());
        // Refresh: a complete new download from the first page.
        container->triggerBarButton(1);
        QCOMPARE(t->http.count(), 1);
        QCOMPARE(t->http.last().param(u"page_no"_s), u"0"_s);
        QVERIFY(t->cache.exists(DataCache::Hullbook));
    }
};

// The .moc file is included by hand because the Q_OBJECT class is declared in a source file and
// not in a header.
QTEST_MAIN(TestCataloguePick)
#include "tst_catalogue_pick.moc"
