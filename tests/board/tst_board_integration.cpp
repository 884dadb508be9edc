// A board of three entries against the demo backend over real HTTP: one
// vehicle twice (stock and with another gun) and a second vehicle, opened from
// its link with nothing cached, as a user's shared board would be.
#include "BoardLink.h"
#include "ComparisonBoardScreen.h"

#include "DemoServer.h"
#include "TestServices.h"
#include "json/Json.h"
#include "services/QtHttpClient.h"

#include <QNetworkAccessManager>
#include <QtTest>

using namespace Qt::StringLiterals;

class TstBoardIntegration : public QObject
{
    Q_OBJECT
private slots:
    void threeEntriesFromALink();
};

void TstBoardIntegration::threeEntriesFromALink()
{
    DemoServer demo;
    QVERIFY(demo.start());
    TestServices ts;
    ts.config.pointAt(demo.baseUrl());
    QNetworkAccessManager manager;
    QtHttpClient http(manager, ts.config.secrets());
    ScreenFactory factory;
    Navigator navigator;
    Services services(ts.config, ts.localizer, http, ts.defaults, ts.cache, ts.overlay, ts.alerts, navigator,
                      ts.menus, ts.device, ts.system, factory, ts.store);

    BoardEntryChoice stock, other, second;
    stock.tankId = other.tankId = u"59393"_s;
    second.tankId = u"273"_s;
    auto *board = new ComparisonBoardScreen(services);
    QVERIFY(board->openLink(BoardLink::encode({stock, other, second})));
    navigator.setRoot(0, board);
    QVERIFY(QTest::qWaitFor([&] { return board->entries()->entry(0).ready && board->entries()->entry(1).ready && board->entries()->entry(2).ready; }, 15000));

    // The second entry takes the vehicle's last gun that is not its stock one.
    const QStringList guns = board->moduleNames(1, ModuleKind::Gun);
    QVERIFY2(guns.size() > 1, "vehicle 59393 of the demo world has one gun");
    const QString stockGun = board->moduleTitle(1, ModuleKind::Gun);
    const int pick = guns.lastIndexOf(stockGun) == guns.size() - 1 ? 0 : int(guns.size()) - 1;
    board->pickModule(1, ModuleKind::Gun, pick);
    const auto loading = [board](int entry) {
        return board->entries()->entry(entry).loading;
    };
    QVERIFY(QTest::qWaitFor([&] { return !loading(1); }, 15000));
    QVERIFY2(board->entries()->entry(1).problem.isEmpty(), qPrintable(board->entries()->entry(1).problem));
    QCOMPARE(board->setupText(1), guns.at(pick));

    // Every compared row marks its best value(s); the stock entry shows no change.
    int marked = 0, changes = 0;
    for (const VehicleTable::Row &row : VehicleTable::rows()) {
        for (int i = 0; i < 3; ++i)
            marked += board->rows()->cell(i, row.name).best ? 1 : 0;
        QVERIFY2(board->rows()->cell(0, row.name).change.text.isEmpty(), qPrintable(row.name));
        changes += board->rows()->cell(1, row.name).change.text.isEmpty() ? 0 : 1;
    }
    QVERIFY(marked > 10);
    QVERIFY(changes > 0);

    // The penetration table of the second vehicle against the first.
    board->penetration()->setAttacker(2);
    board->penetration()->setTarget(0);
    const QList<QList<double>> table = board->penetration()->chances();
    QCOMPARE(table.size(), 3);
    for (const QList<double> &row : table) {
        QCOMPARE(row.size(), 3);
        QVERIFY(row.at(0) >= row.at(1) && row.at(1) >= row.at(2)); // steeper is harder
    }

    // The shared link opens the same board on another machine.
    const QString link = board->link();
    QVERIFY(link.startsWith(u"ironvale://board?e=59393&e=59393.g"_s));
    QCOMPARE(BoardLink::decode(link).entries, board->choices());
    // A board from a link is stored only once kept (with no board stored, at once).
    QVERIFY(ts.defaults.stringForKey(ComparisonBoardScreen::DefaultsKey).isEmpty());
    const int alerts = int(ts.alerts.history().size());
    board->keepAsMyBoard();
    QCOMPARE(ts.alerts.history().size(), alerts);
    QCOMPARE(ts.defaults.stringForKey(ComparisonBoardScreen::DefaultsKey), link);
}

QTEST_MAIN(TstBoardIntegration)
#include "tst_board_integration.moc"
