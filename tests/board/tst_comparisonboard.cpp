// The board screen against faked answers: hand-over, loading, best marks and
// changes from stock, pickers, order, persistence, links, share forms.
#include "BoardFixtures.h"
#include "BoardScreens.h"
#include "VehicleProfileScreen.h"
#include "VehicleScreens.h"

#include "cache/DataCache.h"
#include "services/MenuPresenter.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TstComparisonBoard : public QObject
{
    Q_OBJECT
private slots:
    void threeEntriesBestAndChanges();
    void requestsCarryEachSetup();
    void keptAcrossRuns();
    void linkOpensTheSameBoard();
    void badLinkKeepsTheBoard();
    void linkOpensBesideTheKeptBoard();
    void keepingASharedBoardAsks();
    void shareStatusGoes();
    void modulePickAndStock();
    void shellChoiceRefillsWithoutRequest();
    void orderAndRemoval();
    void fullBoardRefusesAFifth();
    void onlyTheLatestAnswerCounts();
    void failureShowsOnTheEntry();
    void penetrationOfOneAgainstAnother();
    void shareForms();
    void addToBoardFromTheProfile();
};

void TstComparisonBoard::threeEntriesBestAndChanges()
{
    ThreeEntryBoard f;
    f.answerAll();
    ComparisonBoardScreen &b = *f.board;
    QCOMPARE(b.count(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY(b.entries()->entry(i).ready);
    // The same vehicle twice: the stock setup and the one with G2.
    QCOMPARE(b.setupText(0), u"Stock"_s);
    QCOMPARE(b.setupText(1), u"G2"_s);
    // Rate of fire: G2's 11 beats both others.
    QCOMPARE(b.rows()->cell(1, u"gunRateOfFire"_s).text, u"11 r/m"_s);
    QVERIFY(b.rows()->cell(1, u"gunRateOfFire"_s).best);
    QVERIFY(!b.rows()->cell(0, u"gunRateOfFire"_s).best);
    // Equal hit points of both Alphas against Bravo's.
    const bool alphaBest = b.rows()->cell(0, u"HitPoints"_s).best;
    QCOMPARE(b.rows()->cell(1, u"HitPoints"_s).best, alphaBest);
    // Changes from stock: only the second entry has any, coloured by the row's rule.
    QCOMPARE(b.rows()->cell(1, u"gunRateOfFire"_s).change.text, u"+3.5"_s);
    QCOMPARE(b.rows()->cell(1, u"gunRateOfFire"_s).change.better, 1);
    QCOMPARE(b.rows()->cell(1, u"gunWeight"_s).change.text, u"+300"_s);
    QCOMPARE(b.rows()->cell(1, u"gunWeight"_s).change.better, -1);
    for (const QString &row : {u"gunRateOfFire"_s, u"gunWeight"_s, u"HitPoints"_s}) {
        QVERIFY(b.rows()->cell(0, row).change.text.isEmpty());
        QVERIFY(b.rows()->cell(2, row).change.text.isEmpty());
    }
}

void TstComparisonBoard::requestsCarryEachSetup()
{
    ThreeEntryBoard f;
    // Three setup requests and one stock request for both vehicles.
    QCOMPARE(f.ts.http.count(), 4);
    int stock = -1;
    QList<int> setups;
    for (int i = 0; i < 4; ++i)
        (f.ts.http.at(i).path().endsWith(u"//"_s) ? setups.append(i) : void(stock = i));
    QVERIFY(stock >= 0);
    QCOMPARE(f.ts.http.at(stock).param(u"tank_id"_s), u"1001,2002"_s);
    QCOMPARE(setups.size(), 3);
    const auto &g2 = f.ts.http.at(setups.at(1));
    QCOMPARE(g2.param(u"tank_id"_s), u"1001"_s);
    QCOMPARE(g2.param(u"gun_id"_s), u"12"_s);
    for (const QString &other : {u"turret_id"_s, u"engine_id"_s, u"suspension_id"_s, u"radio_id"_s})
        QCOMPARE(g2.param(other), QString(u""_s));
    // The stock module handed over as chosen counts as stock.
    TestServices ts;
    ComparisonBoardScreen board(ts.services);
    board.addBoardEntry(setupOf(alphaRecord(), ModuleKind::Gun, u"11"_s));
    QVERIFY(board.choices().constFirst().isStock());
}

void TstComparisonBoard::keptAcrossRuns()
{
    TestServices ts;
    auto *first = new ComparisonBoardScreen(ts.services);
    first->addBoardEntry(setupOf(alphaRecord(), ModuleKind::Gun, u"13"_s));
    first->addBoardEntry(setupOf(bravoRecord()));
    const QList<BoardEntryChoice> kept = first->choices();
    delete first;

    // Alpha's own record is in the cache; Bravo comes from the server.
    ts.cache.save(DataCache::vehicleFile(u"1001"_s), alphaRecord());
    ts.cache.waitForWrites();
    ComparisonBoardScreen second(ts.services);
    QCOMPARE(second.choices(), kept);
    second.setUpOnce();
    const int list = ts.http.pendingIndex(u"/encyclopedia/vehicles/"_s);
    QVERIFY(list >= 0);
    QCOMPARE(ts.http.at(list).param(u"tank_id"_s), u"2002"_s);
    QJsonObject data{{u"2002"_s, Unit::core(bravoRecord())}};
    ts.http.respond(list, QJsonObject{{u"status"_s, u"ok"_s}, {u"data"_s, data}});
    // Both entries now ask for their setups.
    int setups = 0;
    for (int i : ts.http.pending())
        setups += ts.http.at(i).path().endsWith(u"//"_s) ? 1 : 0;
    QCOMPARE(setups, 2);
    QCOMPARE(second.entries()->entry(1).name, u"Bravo"_s);
    // Only identifiers and module choices are stored.
    QCOMPARE(ts.defaults.stringForKey(ComparisonBoardScreen::DefaultsKey),
             u"ironvale://board?e=1001.g13&e=2002"_s);
}

void TstComparisonBoard::linkOpensTheSameBoard()
{
    ThreeEntryBoard f;
    f.answerAll();
    f.board->tapShellButton(2, 2);
    const QString link = f.board->link();

    TestServices other;
    auto *opened = new ComparisonBoardScreen(other.services);
    other.navigator.setRoot(0, opened);
    QVERIFY(opened->openLink(link));
    QCOMPARE(opened->choices(), f.board->choices());
    QCOMPARE(opened->link(), link);
}

void TstComparisonBoard::badLinkKeepsTheBoard()
{
    ThreeEntryBoard f;
    const QList<BoardEntryChoice> before = f.board->choices();
    // A false result means the link was not accepted, and an alert tells the user. It is dismissed
    // before the next attempt, which returns true although it changes nothing.
    QVERIFY(!f.board->openLink(u"https://example.com/board?e=1"_s));
    QVERIFY(f.ts.alerts.isShowing());
    QCOMPARE(f.board->choices(), before);
    f.ts.alerts.dismissCurrent();
    // A board link without entries keeps the board too.
    QVERIFY(f.board->openLink(u"ironvale://board"_s));
    QCOMPARE(f.board->choices(), before);
}

namespace {
// The user's own board on the Hullbook tab: Bravo alone, stored.
struct OwnBoard
{
    TestServices ts;
    ComparisonBoardScreen *own = new ComparisonBoardScreen(ts.services);
    QString kept;
    OwnBoard()
    {
        own->addBoardEntry(setupOf(bravoRecord()));
        ts.navigator.setRoot(2, own);
        kept = ts.defaults.stringForKey(ComparisonBoardScreen::DefaultsKey);
    }
};
} // namespace

void TstComparisonBoard::linkOpensBesideTheKeptBoard()
{
    OwnBoard f;
    TestServices &ts = f.ts;
    ComparisonBoardScreen *own = f.own;
    const QString kept = f.kept;
    QCOMPARE(kept, u"ironvale://board?e=2002"_s);

    BoardEntryChoice alpha, alphaG2;
    alpha.tankId = alphaG2.tankId = u"1001"_s;
    alphaG2.modules[size_t(ModuleKind::Gun)] = u"12"_s;
    QVERIFY(openBoardLink(ts.services, BoardLink::encode({alpha, alphaG2})));
    // A new board on top; the own board below keeps its entry, and so do the settings.
    QCOMPARE(ts.navigator.stack(2).size(), 2);
    auto *shared = qobject_cast<ComparisonBoardScreen *>(ts.navigator.top(2));
    QVERIFY(shared && shared != own);
    QVERIFY(shared->isShared());
    QVERIFY(!own->isShared());
    QCOMPARE(shared->count(), 2);
    QCOMPARE(own->choices().size(), 1);
    QCOMPARE(ts.defaults.stringForKey(ComparisonBoardScreen::DefaultsKey), kept);
    // Changing the shared board stores nothing.
    shared->removeEntry(1);
    QCOMPARE(ts.defaults.stringForKey(ComparisonBoardScreen::DefaultsKey), kept);
    // Neither does a second link: another board beside.
    QVERIFY(openBoardLink(ts.services, BoardLink::encode({alphaG2})));
    QCOMPARE(ts.navigator.stack(2).size(), 3);
    QCOMPARE(ts.defaults.stringForKey(ComparisonBoardScreen::DefaultsKey), kept);
    // A text that is not a board link opens nothing.
    QVERIFY(!openBoardLink(ts.services, u"https://example.com/board?e=1"_s));
    QCOMPARE(ts.navigator.stack(2).size(), 3);
}

void TstComparisonBoard::keepingASharedBoardAsks()
{
    OwnBoard f;
    TestServices &ts = f.ts;
    ComparisonBoardScreen *own = f.own;
    const QString kept = f.kept;
    BoardEntryChoice alpha;
    alpha.tankId = u"1001"_s;
    const QString link = BoardLink::encode({alpha});
    QVERIFY(openBoardLink(ts.services, link));
    auto *shared = qobject_cast<ComparisonBoardScreen *>(ts.navigator.top(2));
    QVERIFY(shared);

    // Keeping it would replace a board with entries: asked first; Cancel keeps the own one.
    shared->keepAsMyBoard();
    QVERIFY(ts.alerts.isShowing());
    QCOMPARE(ts.alerts.title(), u"Replace your board?"_s);
    QCOMPARE(ts.alerts.buttonTitles(), (QStringList{u"Cancel"_s, u"Replace"_s}));
    ts.alerts.press(0);
    QVERIFY(shared->isShared());
    QCOMPARE(ts.defaults.stringForKey(ComparisonBoardScreen::DefaultsKey), kept);

    shared->keepAsMyBoard();
    ts.alerts.press(1);
    QVERIFY(!shared->isShared());
    QCOMPARE(ts.defaults.stringForKey(ComparisonBoardScreen::DefaultsKey), link);
    // The board below shows the kept board when it comes back.
    ts.navigator.pop(2);
    QCOMPARE(ts.navigator.top(2), own);
    QCOMPARE(own->link(), link);
}

void TstComparisonBoard::shareStatusGoes()
{
    ThreeEntryBoard f;
    f.answerAll();
    QSignalSpy status(f.board->share(), &BoardSharing::statusChanged);
    f.board->share()->copyLink();
    QVERIFY(!f.board->share()->status().isEmpty());
    QVERIFY(status.wait(BoardSharing::StatusTime + 2000));
    QVERIFY(f.board->share()->status().isEmpty());
}

void TstComparisonBoard::modulePickAndStock()
{
    ThreeEntryBoard f;
    f.answerAll();
    ComparisonBoardScreen &b = *f.board;
    b.tapModuleButton(0, int(ModuleKind::Gun));
    QVERIFY(f.ts.menus.isOpen());
    QCOMPARE(f.ts.menus.request().items.size(), 4);
    QCOMPARE(f.ts.menus.request().items.at(1).text, u"G2"_s);
    const int before = f.ts.http.count();
    f.ts.menus.choose(1);
    QCOMPARE(f.ts.http.count(), before + 1);
    QCOMPARE(f.ts.http.last().param(u"gun_id"_s), u"12"_s);
    QCOMPARE(b.choices().at(0).modules[size_t(ModuleKind::Gun)], u"12"_s);
    f.answerAll();
    QCOMPARE(b.rows()->cell(0, u"gunRateOfFire"_s).change.text, u"+3.5"_s);
    // The same module again asks nothing.
    b.pickModule(0, ModuleKind::Gun, 1);
    QCOMPARE(f.ts.http.count(), before + 1);
    // Back to stock: the stored stock profile shows at once.
    b.resetToStock(0);
    QVERIFY(b.choices().at(0).isStock());
    QCOMPARE(f.ts.http.count(), before + 1);
    QCOMPARE(b.rows()->cell(0, u"gunRateOfFire"_s).text, u"7.5 r/m"_s);
    QVERIFY(b.rows()->cell(0, u"gunRateOfFire"_s).change.text.isEmpty());
}

void TstComparisonBoard::shellChoiceRefillsWithoutRequest()
{
    ThreeEntryBoard f;
    f.answerAll();
    const int before = f.ts.http.count();
    QCOMPARE(f.board->rows()->cell(0, u"gunPenetration"_s).text, u"108/144/180"_s);
    f.board->tapShellButton(0, 2);
    QCOMPARE(f.board->rows()->cell(0, u"gunPenetration"_s).text, u"150/200/250"_s);
    QCOMPARE(f.ts.http.count(), before);
    QCOMPARE(f.board->choices().at(0).shell, 1);
}

void TstComparisonBoard::orderAndRemoval()
{
    ThreeEntryBoard f;
    f.answerAll();
    ComparisonBoardScreen &b = *f.board;
    b.penetration()->setAttacker(2);
    b.penetration()->setTarget(1);
    b.moveEntry(2, -1); // Bravo to the middle
    QCOMPARE(b.entries()->entry(1).name, u"Bravo"_s);
    QCOMPARE(b.setupText(2), u"G2"_s);
    QCOMPARE(b.penetration()->attacker(), 1);
    QCOMPARE(b.penetration()->target(), 2);
    b.moveEntry(0, -1); // nowhere to go
    QCOMPARE(b.entries()->entry(0).name, u"Alpha"_s);
    b.removeEntry(1);
    QCOMPARE(b.count(), 2);
    QCOMPARE(b.setupText(1), u"G2"_s);
    QVERIFY(b.penetration()->attacker() != b.penetration()->target());
    QCOMPARE(f.ts.defaults.stringForKey(ComparisonBoardScreen::DefaultsKey), u"ironvale://board?e=1001&e=1001.g12"_s);
}

void TstComparisonBoard::fullBoardRefusesAFifth()
{
    ThreeEntryBoard f;
    // Bravo is on the board already, and duplicates are allowed; the limit is four entries, and it
    // also counts those whose answers are still due.
    QVERIFY(f.board->addBoardEntry(setupOf(bravoRecord())));
    QVERIFY(!f.board->canAdd());
    QVERIFY(!f.board->addBoardEntry(setupOf(alphaRecord())));
    QCOMPARE(f.board->count(), 4);
    QVERIFY(f.ts.alerts.isShowing());
}

void TstComparisonBoard::onlyTheLatestAnswerCounts()
{
    ThreeEntryBoard f;
    f.answerAll();
    ComparisonBoardScreen &b = *f.board;
    b.pickModule(0, ModuleKind::Gun, 1); // G2
    const int g2 = f.ts.http.count() - 1;
    b.pickModule(0, ModuleKind::Gun, 2); // G3
    const int g3 = f.ts.http.count() - 1;
    QJsonObject withG3 = alphaProfile();
    QJsonObject gun = withG3.value(u"gun"_s).toObject();
    gun.insert(u"name"_s, u"G3"_s);
    gun.insert(u"caliber"_s, 100);
    withG3.insert(u"gun"_s, gun);
    f.ts.http.respond(g3, answer(u"1001"_s, withG3));
    f.ts.http.respond(g2, answer(u"1001"_s, alphaWithG2()));
    QCOMPARE(b.rows()->cell(0, u"gunCaliber"_s).text, u"100 mm"_s);
    QCOMPARE(b.rows()->cell(0, u"gunRateOfFire"_s).text, u"7.5 r/m"_s);
    QVERIFY(!f.ts.overlay.isVisible());
}

void TstComparisonBoard::failureShowsOnTheEntry()
{
    ThreeEntryBoard f;
    f.ts.overlay.show(u"Loading..."_s);
    for (int i : f.ts.http.pending()) {
        if (f.ts.http.at(i).param(u"tank_id"_s) == u"2002"_s)
            f.ts.http.fail(i);
        else if (f.ts.http.at(i).param(u"tank_id"_s) == u"1001"_s && f.ts.http.at(i).param(u"gun_id"_s).isEmpty())
            f.ts.http.respondApiError(i);
    }
    f.answerAll();
    QVERIFY(!f.ts.overlay.isVisible());
    QCOMPARE(f.board->entries()->entry(2).problem, u"Can not load data"_s);
    QCOMPARE(f.board->entries()->entry(0).problem, u"Can not load data"_s);
    QVERIFY(f.board->entries()->entry(1).ready);
    // A failed entry takes no part in the marks.
    QVERIFY(f.board->rows()->cell(1, u"gunRateOfFire"_s).text.size() > 0);
    QVERIFY(!f.board->rows()->cell(1, u"gunRateOfFire"_s).best);
    f.board->retry(2);
    f.answerAll();
    QVERIFY(f.board->entries()->entry(2).ready);
    QVERIFY(f.board->entries()->entry(2).problem.isEmpty());
}

void TstComparisonBoard::penetrationOfOneAgainstAnother()
{
    ThreeEntryBoard f;
    QVERIFY(f.board->penetration()->chances().isEmpty());
    f.answerAll();
    ComparisonBoardScreen &b = *f.board;
    b.penetration()->setAttacker(0);
    b.penetration()->setTarget(2);
    b.tapShellButton(0, 2); // APCR: 200 mm
    const QList<QList<double>> table = b.penetration()->chances();
    QCOMPARE(table.size(), 3);
    const QJsonObject hull = Json::at(bravoProfile(), u"armor"_s, u"hull"_s).toObject();
    const QString plates[] = {u"front"_s, u"sides"_s, u"rear"_s};
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(table.at(r).size(), 3);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(table.at(r).at(c),
                     Penetration::chance(200, Json::number(hull.value(plates[r])), Penetration::angles().at(c)));
    }
    // Choosing the target as shooter swaps the two.
    b.penetration()->setAttacker(2);
    QCOMPARE(b.penetration()->target(), 0);
}

void TstComparisonBoard::shareForms()
{
    ThreeEntryBoard f;
    f.answerAll();
    ComparisonBoardScreen &b = *f.board;
    b.share()->presentMenu();
    QCOMPARE(f.ts.menus.request().items.size(), 4);
    f.ts.menus.choose(0);
    QCOMPARE(f.ts.system.clipboard.size(), 1);
    QVERIFY(f.ts.system.clipboard.at(0).first.contains(u"Rate of fire (rounds/min): 7.5 r/m | 11 r/m (+3.5) * | 10 r/m"_s));
    QVERIFY(f.ts.system.clipboard.at(0).first.contains(b.link()));
    b.share()->copyCsv();
    QCOMPARE(f.ts.system.clipboard.at(1).second, u"text/csv"_s);
    QVERIFY(f.ts.system.clipboard.at(1).first.contains(u"Alpha (G2) change from stock"_s));
    b.share()->copyLink();
    QCOMPARE(f.ts.system.clipboard.at(2).first, b.link());
    QVERIFY(b.share()->status().contains(u"link"_s));
    b.share()->savePicture();
    QCOMPARE(f.ts.system.pictures.size(), 1);
    QVERIFY(!f.ts.system.pictures.at(0).first.isNull());
    QVERIFY(b.share()->status().contains(f.ts.system.savePictureResult));
    f.ts.system.savePictureResult.clear();
    b.share()->savePicture();
    QCOMPARE(b.share()->status(), u"The picture could not be saved."_s);
}

void TstComparisonBoard::addToBoardFromTheProfile()
{
    TestServices ts;
    registerVehicleScreens(ts.factory);
    registerBoardScreens(ts.factory);
    auto *profile = qobject_cast<VehicleProfileScreen *>(ts.factory.create(u"VehicleProfileScreen"_s, ts.services));
    profile->setUnits(0, alphaRecord());
    ts.navigator.setRoot(0, profile);
    ts.http.respondTo(u"vehicleprofile//"_s, answer(u"1001"_s, alphaProfile()));
    // The profile offers the board in its bar; a gun pick goes with the entry.
    QVERIFY(profile->hasRightBarButton());
    profile->modules()->pickModule(1, ModuleKind::Gun, 1);
    profile->triggerBarButton(1);
    auto *board = qobject_cast<ComparisonBoardScreen *>(ts.navigator.top(0));
    QVERIFY(board);
    QCOMPARE(board->count(), 1);
    QCOMPARE(board->choices().at(0).modules[size_t(ModuleKind::Gun)], u"12"_s);
    // From another profile on the same tab, the open board takes the entry.
    auto *second = qobject_cast<VehicleProfileScreen *>(ts.factory.create(u"VehicleProfileScreen"_s, ts.services));
    second->setUnits(0, bravoRecord());
    ts.navigator.push(second, false);
    second->addToBoard();
    QCOMPARE(ts.navigator.top(0), board);
    QCOMPARE(board->count(), 2);
    QCOMPARE(board->entries()->entry(1).name, u"Bravo"_s);
}

// The test class is declared in this source file, so the moc output must be included below;
// without it the class would lack its meta-object code and fail to link.
QTEST_MAIN(TstComparisonBoard)
#include "tst_comparisonboard.moc"
