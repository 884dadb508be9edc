// The board's rules without a screen: the best value among several entries,
// the change from stock, the penetration chance, and the share forms.
#include "BoardLink.h"
#include "BoardRules.h"
#include "BoardShare.h"
#include "VehicleComparison.h"
#include "services/Config.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Feeds literal inputs to the board's rules and compares the results, with no board, view or
// server behind them. Values go in as the formatted texts a cell shows, such as "1,350 HP", so
// reading the number out of the text is tested too, under a fixed English locale. Most tests take
// their cases from the _data slot of the same name. The share tests start from one snapshot,
// smallBoard, and the CSV is parsed back by readCsv instead of being compared as raw text. No test
// leaves state for another, so their order does not matter.
VehicleComparison::Input entry(const QHash<QString, QString> &texts, const QString &premium = u"0"_s)
{
    return {texts, premium};
}

// A small CSV reader (RFC 4180), to read back what the board wrote.
QList<QStringList> readCsv(const QString &text)
{
    // A line is stored only when its CRLF is met. Text after the last CRLF is dropped, so the line
    // count in csvReadsBack also requires the final row to be terminated.
    QList<QStringList> lines;
    QStringList line;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Must be tested before the closing quote: inside quotes a doubled quote stands for
            // one character, and the extra step skips its second half.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                // Commas and line breaks inside quotes are plain content.
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            // Appended even when empty, so two commas in a row keep their column and later indexes
            // stay right.
            line.append(field);
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            line.append(field);
            lines.append(line);
            line.clear();
            field.clear();
            ++i;
        } else {
            // A lone CR or LF outside quotes also lands here and does not end the line.
            field += c;
        }
    }
    return lines;
}

} // namespace

class TstBoardRules : public QObject
{
    Q_OBJECT
private slots:
    void bestAmongSeveral_data();
    void bestAmongSeveral();
    void twoColumnsKeepTheirRule();
    void changeFromStock_data();
    void changeFromStock();
    void penetrationChance_data();
    void penetrationChance();
    void percentText_data();
    void percentText();
    void linkRoundTrip();
    void badLinks_data();
    void badLinks();
    void csvReadsBack();
    void textMarksBestAndChanges();
    void commandLineLink_data();
    void commandLineLink();
};

void TstBoardRules::bestAmongSeveral_data()
{
    QTest::addColumn<QList<VehicleComparison::Input>>("entries");
    QTest::addColumn<QString>("row");
    // Indexes of the winning entries, counted from 0, in ascending order.
    QTest::addColumn<QList<int>>("best");

    const auto hp = [](const QString &t) { return QHash<QString, QString>{{u"HitPoints"_s, t}}; };
    QTest::newRow("higher wins among three")
        << QList{entry(hp(u"1,350 HP"_s)), entry(hp(u"1,600 HP"_s)), entry(hp(u"900 HP"_s))} << u"HitPoints"_s
        << QList<int>{1};
    QTest::newRow("a tie at the top marks both")
        << QList{entry(hp(u"1,600 HP"_s)), entry(hp(u"900 HP"_s)), entry(hp(u"1,600 HP"_s))} << u"HitPoints"_s
        << QList<int>{0, 2};
    // With no loser there is nothing to mark, unlike the tie above, where 900 HP loses.
    QTest::newRow("all equal marks none")
        << QList{entry(hp(u"900 HP"_s)), entry(hp(u"900 HP"_s)), entry(hp(u"900 HP"_s))} << u"HitPoints"_s
        << QList<int>{};
    // The empty text is left out instead of read as 0; 1,000 still beats 900.
    QTest::newRow("a missing value takes no part")
        << QList{entry(hp(u"900 HP"_s)), entry(hp(QString())), entry(hp(u"1,000 HP"_s))} << u"HitPoints"_s
        << QList<int>{2};
    QTest::newRow("one value left is no comparison")
        << QList{entry(hp(u"900 HP"_s)), entry(hp(QString()))} << u"HitPoints"_s << QList<int>{};

    const auto disp = [](const QString &t) { return QHash<QString, QString>{{u"gunDispersion"_s, t}}; };
    // Both entries at 0.35 are marked, so ties work in this direction too.
    QTest::newRow("lower wins: dispersion")
        << QList{entry(disp(u"0.38 m/100m"_s)), entry(disp(u"0.4 m/100m"_s)), entry(disp(u"0.35 m/100m"_s)),
                 entry(disp(u"0.35 m/100m"_s))}
        << u"gunDispersion"_s << QList<int>{2, 3};

    const auto armour = [](const QString &t) { return QHash<QString, QString>{{u"HullArmor"_s, t}}; };
    // 100 + 80 + 60 = 240 beats 120 + 40 + 40 = 200, although the second has the larger first
    // number.
    QTest::newRow("armour by its sum")
        << QList{entry(armour(u"100/80/60"_s)), entry(armour(u"120/40/40"_s))} << u"HullArmor"_s << QList<int>{0};

    const auto turret = [](const QString &armor, const QString &hp) {
        QHash<QString, QString> t{{u"turretHP"_s, hp}};
        // An entry without a turret has no TurretArmor key at all, and that absence is what the
        // case below relies on.
        if (!armor.isEmpty())
            t.insert(u"TurretArmor"_s, armor);
        return t;
    };
    // 900 HP is the highest number but belongs to the entry without turret armour, so 300 against
    // 250 decides and entry 1 wins.
    QTest::newRow("turret rows compare only the turreted")
        << QList{entry(turret({}, u"900 HP"_s)), entry(turret(u"80/60/40"_s, u"300 HP"_s)),
                 entry(turret(u"90/60/40"_s, u"250 HP"_s))}
        << u"turretHP"_s << QList<int>{1};

    const auto price = [](const QString &t) { return QHash<QString, QString>{{u"Price"_s, t}}; };
    // Two separate contests, the cheaper one winning each: 6,000 against 7,500 marks entry 2, and
    // 900,000 against 1,500,000 marks entry 3.
    QTest::newRow("cost: premium with premium, the others with each other")
        << QList{entry(price(u"7,500 Gold"_s), u"1"_s), entry(price(u"1,500,000 Silver"_s)),
                 entry(price(u"6,000 Gold"_s), u"1"_s), entry(price(u"900,000 Silver"_s))}
        << u"Price"_s << QList<int>{2, 3};
    // Each group holds one entry, so neither has an opponent.
    QTest::newRow("cost: a lone premium is not compared")
        << QList{entry(price(u"7,500 Gold"_s), u"1"_s), entry(price(u"1,500,000 Silver"_s))} << u"Price"_s
        << QList<int>{};
}

void TstBoardRules::bestAmongSeveral()
{
    QFETCH(QList<VehicleComparison::Input>, entries);
    QFETCH(QString, row);
    QFETCH(QList<int>, best);
    // A row without a winner may be absent from the result; value() then gives an empty list,
    // which equals the expected one.
    QList<int> marked = VehicleComparison::best(entries, VehicleComparison::Missing::LeftOut, QLocale(QLocale::English)).value(row);
    // The order of the marks is not part of the rule, so it is removed before comparing.
    std::sort(marked.begin(), marked.end());
    QCOMPARE(marked, best);
}

void TstBoardRules::twoColumnsKeepTheirRule()
{
    // The profile's two columns: an empty column still reads as 0 and loses.
    const auto w = VehicleComparison::winners(entry({{u"HitPoints"_s, u"900 HP"_s}, {u"HullWeight"_s, u"9,000 kg"_s}}),
                                              entry({}), QLocale(QLocale::English));
    // Columns are numbered from 1 here, unlike the indexes from best().
    QCOMPARE(w.value(u"HitPoints"_s), 1);
    // Lower weight wins, so the empty column, read as 0, beats 9,000 kg.
    QCOMPARE(w.value(u"HullWeight"_s), 2);
}

void TstBoardRules::changeFromStock_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("better");

    QTest::newRow("more hit points") << u"HitPoints"_s << u"1,362 HP"_s << u"1,350 HP"_s << u"+12"_s << 1;
    QTest::newRow("smaller dispersion") << u"gunDispersion"_s << u"0.34 m/100m"_s << u"0.38 m/100m"_s
                                        << u"\u22120.04"_s << 1;
    QTest::newRow("heavier is worse") << u"Weight"_s << u"31,500 kg"_s << u"31,200 kg"_s << u"+300"_s << -1;
    QTest::newRow("grouped thousands") << u"gunPrice"_s << u"1,500,000 Silver"_s << u"0 Silver"_s
                                       << u"+1,500,000"_s << -1;
    QTest::newRow("longer reload") << u"gunReloadTime"_s << u"7.67 sec"_s << u"7.5 sec"_s << u"+0.17"_s << -1;
    // Rows of parts change part by part.
    QTest::newRow("armour by part") << u"TurretArmor"_s << u"120/80/60"_s << u"100/80/60"_s << u"+20/0/0"_s << 1;
    QTest::newRow("damage of three shells") << u"gunDamage"_s << u"228/304/380"_s << u"177/237/296"_s
                                            << u"+51/+67/+84"_s << 1;
    QTest::newRow("penetration of three shells") << u"gunPenetration"_s << u"150/210/30"_s << u"170/210/30"_s
                                                 << u"\u221220/0/0"_s << -1;
    QTest::newRow("elevation and depression") << u"gunDownUpArc"_s << u"20/10 \u00b0"_s << u"18/8 \u00b0"_s
                                              << u"+2/+2"_s << 1;
    QTest::newRow("parts that cancel out") << u"gunDamage"_s << u"200/300/400"_s << u"210/290/400"_s
                                           << u"\u221210/+10/0"_s << 0;
    QTest::newRow("unchanged") << u"HitPoints"_s << u"1,350 HP"_s << u"1,350 HP"_s << QString() << 0;
    QTest::newRow("no stock value") << u"turretHP"_s << u"300 HP"_s << QString() << QString() << 0;
    QTest::newRow("no value") << u"turretHP"_s << QString() << u"300 HP"_s << QString() << 0;
}

void TstBoardRules::changeFromStock()
{
    QFETCH(QString, row);
    QFETCH(QString, text);
    QFETCH(QString, stock);
    QFETCH(QString, change);
    QFETCH(int, better);
    // The locale is passed in so that the machine's own separators cannot alter the result.
    const BoardRules::Change c = BoardRules::change(row, text, stock, QLocale(QLocale::English));
    QCOMPARE(c.text, change);
    QCOMPARE(c.better, better);
}

void TstBoardRules::penetrationChance_data()
{
    QTest::addColumn<double>("penetration");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("chance");

    // Shots spread evenly over 0.75 p … 1.25 p.
    QTest::newRow("plate as thick as the value") << 100.0 << 100.0 << 0.0 << 0.5;
    // The weakest shot is 0.75 × 100 = 75, still above 70.
    QTest::newRow("below the lowest shot") << 100.0 << 70.0 << 0.0 << 1.0;
    // The strongest shot is 1.25 × 100 = 125, short of 130.
    QTest::newRow("above the highest shot") << 100.0 << 130.0 << 0.0 << 0.0;
    // Shots run from 150 to 250, and those above 225 are 25 of that 100.
    QTest::newRow("a quarter of the spread") << 200.0 << 225.0 << 0.0 << 0.25;
    // 60° doubles the thickness: 50 mm reads as 100 mm.
    QTest::newRow("60 degrees doubles the plate") << 100.0 << 50.0 << 60.0 << 0.5;
    // 30°: 86.6 / cos 30° = 100.
    QTest::newRow("30 degrees") << 100.0 << 86.60254 << 30.0 << 0.5;
    QTest::newRow("70 degrees still counts") << 300.0 << 10.0 << 70.0 << 1.0;
    // The plate reads as only about 31 here, far below the weakest shot of 225, so it is the angle
    // limit alone that gives 0.
    QTest::newRow("past 70 degrees never") << 300.0 << 10.0 << 71.0 << 0.0;
    // The spread has no width at 0, so this case cannot come from dividing by it.
    QTest::newRow("no penetration value") << 0.0 << 10.0 << 0.0 << 0.0;
    QTest::newRow("no plate") << 50.0 << 0.0 << 45.0 << 1.0;
}

void TstBoardRules::penetrationChance()
{
    QFETCH(double, penetration);
    QFETCH(double, thickness);
    QFETCH(double, angle);
    QFETCH(double, chance);
    // A tolerance is needed because the cosine and the rounded 86.60254 do not give exactly 0.5.
    // On failure the computed chance is printed.
    QVERIFY2(qAbs(Penetration::chance(penetration, thickness, angle) - chance) < 1e-4,
             qPrintable(QString::number(Penetration::chance(penetration, thickness, angle))));
}

void TstBoardRules::percentText_data()
{
    QTest::addColumn<double>("chance");
    QTest::addColumn<QString>("text");
    QTest::newRow("half") << 0.5 << u"50 %"_s;
    QTest::newRow("never") << 0.0 << u"0 %"_s;
    QTest::newRow("always") << 1.0 << u"100 %"_s;
    // Plain rounding would turn 0.3 % into "0 %", which is kept for a chance of exactly 0;
    // likewise 99.7 % below must not read as "100 %".
    QTest::newRow("rare, not never") << 0.003 << u"<1 %"_s;
    QTest::newRow("almost, not always") << 0.997 << u">99 %"_s;
}

void TstBoardRules::percentText()
{
    QFETCH(double, chance);
    QFETCH(QString, text);
    QCOMPARE(Penetration::percentText(chance, QLocale(QLocale::English)), text);
}

void TstBoardRules::linkRoundTrip()
{
    BoardEntryChoice stock, tuned, again;
    // With only an id set, the entry is written as the bare id.
    stock.tankId = u"59393"_s;
    tuned.tankId = u"59393"_s;
    // The modules array is indexed by the kind's enum value, hence the cast.
    tuned.modules[size_t(ModuleKind::Gun)] = u"1025"_s;
    tuned.modules[size_t(ModuleKind::Radio)] = u"3"_s;
    // Counted from 0 here but from 1 in the link, where it appears as s3.
    tuned.shell = 2;
    again.tankId = u"273"_s;
    again.modules[size_t(ModuleKind::Chassis)] = u"77"_s;
    const QList<BoardEntryChoice> board{stock, tuned, again};

    const QString link = BoardLink::encode(board);
    QCOMPARE(link, u"ironvale://board?e=59393&e=59393.g1025.r3.s3&e=273.c77"_s);
    const BoardLink::Decoded decoded = BoardLink::decode(link);
    QVERIFY(decoded.isBoardLink);
    QVERIFY(decoded.problems.isEmpty());
    // Order and the repeated vehicle must both survive, since a board may hold one vehicle in
    // several setups.
    QCOMPARE(decoded.entries, board);
    // An empty board still makes a link that is recognised as a board's.
    QVERIFY(BoardLink::decode(BoardLink::encode({})).isBoardLink);
}

void TstBoardRules::badLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("isBoardLink");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("problems");

    // A link that is not for the board reports no problems; problems are counted only once the
    // scheme and place match.
    QTest::newRow("other scheme") << u"https://board?e=1"_s << false << 0 << 0;
    QTest::newRow("other place") << u"ironvale://clan?e=1"_s << false << 0 << 0;
    QTest::newRow("not a link") << u"hello"_s << false << 0 << 0;
    // %2F decodes to a slash, so the first id is not a number and is dropped with one problem,
    // while entry 2 is kept.
    QTest::newRow("a path steering the request") << u"ironvale://board?e=1%2F..%2Fx&e=2"_s << true << 1 << 1;
    // Decodes to 1&limit=5, which must stay one bad id and not become a second parameter.
    QTest::newRow("a query steering the request") << u"ironvale://board?e=1%26limit%3D5"_s << true << 0 << 1;
    // One unknown part rejects the whole entry; it is not skipped to leave a stock vehicle 1.
    QTest::newRow("unknown kind letter") << u"ironvale://board?e=1.x5"_s << true << 0 << 1;
    QTest::newRow("two guns") << u"ironvale://board?e=1.g5.g6"_s << true << 0 << 1;
    // One past s3, which linkRoundTrip accepts.
    QTest::newRow("shell out of range") << u"ironvale://board?e=1.s4"_s << true << 0 << 1;
    // 22 digits, while the largest unsigned 64-bit number has 20.
    QTest::newRow("an id past 64 bits") << u"ironvale://board?e=1234567890123456789012"_s << true << 0 << 1;
    // The first four are kept and the surplus is reported as one problem.
    QTest::newRow("five entries") << u"ironvale://board?e=1&e=2&e=3&e=4&e=5"_s << true << 4 << 1;
    QTest::newRow("upper-case scheme") << u"IRONVALE://BOARD?e=1"_s << true << 1 << 0;
}

void TstBoardRules::badLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, isBoardLink);
    QFETCH(int, entries);
    QFETCH(int, problems);
    const BoardLink::Decoded decoded = BoardLink::decode(link);
    QCOMPARE(decoded.isBoardLink, isBoardLink);
    QCOMPARE(decoded.entries.size(), entries);
    QCOMPARE(decoded.problems.size(), problems);
    // Whatever the link held, an id that gets through consists of digits.
    for (const BoardEntryChoice &choice : decoded.entries) {
        for (QChar c : choice.tankId)
            QVERIFY(c.isDigit());
    }
}

namespace {
// Shared by the CSV and text tests, whose expected lines repeat these values, so a change here
// must be made there too.
BoardSnapshot smallBoard()
{
    BoardSnapshot board;
    board.title = u"Comparison board"_s;
    board.names = {u"Alpha"_s, u"=cmd|' /C calc'!A0"_s};
    // The comma and the quotes force the CSV writer to quote and double, which readCsv then has to
    // undo.
    board.setups = {u"Stock"_s, u"G2, \"long\" barrel"_s};
    // Rows name their section by enum value; csvReadsBack expects Main to come out as Vehicle and
    // Guns as Gun.
    board.sectionTitles = {u"Vehicle"_s, u"Gun"_s, u"Turret"_s, u"Engine"_s, u"Chassis"_s, u"Radio"_s};
    BoardRow hp{u"HitPoints"_s, u"Hit points"_s, VehicleTable::Section::Main, {}};
    // Cells follow the order of names. The first has no change, the second shows 1,200 - 1,350 =
    // -150, marked as worse.
    hp.cells = {BoardCell{u"1,350 HP"_s, true, {}}, BoardCell{u"1,200 HP"_s, false, {u"\u2212150"_s, -1}}};
    BoardRow rof{u"gunRateOfFire"_s, u"Rate of fire (rounds/min)"_s, VehicleTable::Section::Guns, {}};
    rof.cells = {BoardCell{u"6.5 r/m"_s, false, {}}, BoardCell{u"7 r/m"_s, true, {u"+0.5"_s, 1}}};
    board.rows = {hp, rof};
    board.legend = u"* best"_s;
    board.link = u"ironvale://board?e=1&e=2.g5"_s;
    return board;
}
} // namespace

void TstBoardRules::csvReadsBack()
{
    const BoardSnapshot board = smallBoard();
    const QList<QStringList> lines = readCsv(BoardShare::csv(board));
    // One header and the two rows of the snapshot.
    QCOMPARE(lines.size(), 3);
    // Section and row title, then value, change and best mark for each of the two entries, making
    // 8 columns.
    QCOMPARE(lines.at(0).size(), 2 + 3 * 2);
    QCOMPARE(lines.at(0).at(2), u"Alpha (Stock)"_s);
    // A name that a spreadsheet would run is written as text.
    QVERIFY(lines.at(0).at(5).startsWith(u"'="_s));
    // Index 5 is the second entry's first column: 2 leading columns plus 3 for the first entry.
    QVERIFY(lines.at(0).at(5).contains(u"(G2, \"long\" barrel)"_s));
    // A missing change or mark is still an empty field, so the columns line up in each row.
    QCOMPARE(lines.at(1), (QStringList{u"Vehicle"_s, u"Hit points"_s, u"1,350 HP"_s, QString(), u"best"_s,
                                       u"1,200 HP"_s, u"\u2212150"_s, QString()}));
    QCOMPARE(lines.at(2), (QStringList{u"Gun"_s, u"Rate of fire (rounds/min)"_s, u"6.5 r/m"_s, QString(),
                                       QString(), u"7 r/m"_s, u"+0.5"_s, u"best"_s}));
}

void TstBoardRules::textMarksBestAndChanges()
{
    const QString text = BoardShare::text(smallBoard());
    const QStringList lines = text.split(u'\n');
    QVERIFY(lines.contains(u"1. Alpha (Stock)"_s));
    // The star follows the change where a cell has both, as the next check shows.
    QVERIFY(lines.contains(u"Hit points: 1,350 HP * | 1,200 HP (\u2212150)"_s));
    QVERIFY(lines.contains(u"Rate of fire (rounds/min): 6.5 r/m | 7 r/m (+0.5) *"_s));
    QVERIFY(lines.contains(u"ironvale://board?e=1&e=2.g5"_s));
    // The picture holds the whole board: a header and every row.
    const QImage picture = BoardShare::picture(smallBoard());
    QVERIFY(!picture.isNull());
    QVERIFY(picture.height() > 4 * 26);
}

void TstBoardRules::commandLineLink_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("link");
    QTest::newRow("none") << QStringList{} << true << QString();
    QTest::newRow("the desktop entry's link") << QStringList{u"ironvale://board?e=1&e=2"_s} << true
                                              << u"ironvale://board?e=1&e=2"_s;
    // The option must not swallow the link as its value.
    QTest::newRow("with options") << QStringList{u"--demo"_s, u"ironvale://board?e=1"_s} << true
                                  << u"ironvale://board?e=1"_s;
    // Refused with an error, not ignored as an unknown argument.
    QTest::newRow("another scheme") << QStringList{u"https://example.com/"_s} << false << QString();
    QTest::newRow("two links") << QStringList{u"ironvale://board?e=1"_s, u"ironvale://board?e=2"_s} << false
                               << QString();
}

void TstBoardRules::commandLineLink()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, ok);
    QFETCH(QString, link);
    Config config;
    QString error;
    // The program name goes first, as in a real argument list.
    QCOMPARE(Config::parseCommandLine(config, QStringList{u"ironvale"_s} + arguments, {}, &error), ok);
    if (ok)
        QCOMPARE(config.openLink, link);
    else
        QVERIFY(!error.isEmpty());
}

QTEST_MAIN(TstBoardRules)
#include "tst_boardrules.moc"
