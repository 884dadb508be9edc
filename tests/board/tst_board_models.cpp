// The board's lists as the view reads them: each kept consistent under
// QAbstractItemModelTester while entries come, load, move and go; the table's
// lines persist and only their cells change.
#include "BoardFixtures.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace Qt::StringLiterals;

class TstBoardModels : public QObject
{
    Q_OBJECT
private slots:
    void listsFollowTheBoard();
};

namespace {

// The line of a characteristic in the table's list.
int lineOf(const BoardRowModel &rows, const QString &name)
{
    for (int i = 0; i < rows.rowCount(); ++i) {
        if (rows.line(i).name == name)
            return i;
    }
    return -1;
}

QString cellText(const BoardRowModel &rows, const QString &name, int entry)
{
    const QVariantList cells = rows.data(rows.index(lineOf(rows, name)), BoardRowModel::CellsRole).toList();
    return cells.value(entry).toMap().value(u"text"_s).toString();
}

QString nameAt(const BoardEntryModel &entries, int entry)
{
    return entries.data(entries.index(entry), BoardEntryModel::NameRole).toString();
}

} // namespace

void TstBoardModels::listsFollowTheBoard()
{
    TestServices ts;
    auto *board = new ComparisonBoardScreen(ts.services);
    BoardEntryModel &entries = *board->entries();
    BoardRowModel &rows = *board->rows();
    QAbstractItemModelTester entryTester(&entries, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester rowTester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy entriesInserted(&entries, &QAbstractItemModel::rowsInserted);

    board->addBoardEntry(setupOf(alphaRecord()));
    board->addBoardEntry(setupOf(alphaRecord(), ModuleKind::Gun, u"12"_s));
    board->addBoardEntry(setupOf(bravoRecord()));
    ts.navigator.setRoot(0, board);
    QCOMPARE(entries.count(), 3);
    QCOMPARE(entriesInserted.count(), 3);
    QVERIFY(entries.data(entries.index(2), BoardEntryModel::LoadingRole).toBool());

    // The table opens with a section's heading; each line names its section.
    QVERIFY(rows.rowCount() > 0);
    QVERIFY(rows.data(rows.index(0), BoardRowModel::HeadingRole).toBool());
    const int rateLine = lineOf(rows, u"gunRateOfFire"_s);
    QVERIFY(rateLine > 0);
    QCOMPARE(rows.data(rows.index(rateLine), BoardRowModel::SectionRole).toString(), u"Gun"_s);

    // Answers fill the cells of the lines there are: no line comes or goes.
    const int lineCount = rows.rowCount();
    QSignalSpy linesInserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy linesRemoved(&rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy linesReset(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy linesChanged(&rows, &QAbstractItemModel::dataChanged);
    answerBoardRequests(ts);
    QCOMPARE(rows.rowCount(), lineCount);
    QCOMPARE(linesInserted.count() + linesRemoved.count() + linesReset.count(), 0);
    QVERIFY(linesChanged.count() > 0);
    QCOMPARE(cellText(rows, u"gunRateOfFire"_s, 1), u"11 r/m"_s);
    QVERIFY(!entries.data(entries.index(2), BoardEntryModel::LoadingRole).toBool());
    QVERIFY(entries.data(entries.index(2), BoardEntryModel::ReadyRole).toBool());

    // A move keeps the count: the moved entries' rows say what they now hold.
    QSignalSpy entriesChanged(&entries, &QAbstractItemModel::dataChanged);
    board->moveEntry(2, -1);
    const auto told = [&entriesChanged](int row) {
        for (const QList<QVariant> &args : entriesChanged) {
            if (args.at(0).toModelIndex().row() <= row && row <= args.at(1).toModelIndex().row())
                return true;
        }
        return false;
    };
    QVERIFY(told(1) && told(2));
    QVERIFY(!told(0));
    QCOMPARE(nameAt(entries, 1), u"Bravo"_s);
    QCOMPARE(entries.data(entries.index(2), BoardEntryModel::SetupRole).toString(), u"G2"_s);
    QCOMPARE(cellText(rows, u"gunRateOfFire"_s, 2), u"11 r/m"_s);
    QVERIFY(entries.data(entries.index(2), BoardEntryModel::LastRole).toBool());

    board->removeEntry(0);
    QCOMPARE(entries.count(), 2);
    QCOMPARE(nameAt(entries, 0), u"Bravo"_s);
    QVERIFY(entries.data(entries.index(0), BoardEntryModel::FirstRole).toBool());
    QCOMPARE(cellText(rows, u"gunRateOfFire"_s, 1), u"11 r/m"_s);
    QCOMPARE(rows.rowCount(), lineCount);
}

QTEST_MAIN(TstBoardModels)
#include "tst_board_models.moc"
