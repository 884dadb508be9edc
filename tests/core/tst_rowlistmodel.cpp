// RowListModel: a new list of rows reaches the views as the changes it makes
// (changed, inserted, removed rows), so a row never keeps its old content.
#include "lists/RowListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

struct NameRow
{
    QString name;
    bool operator==(const NameRow &) const = default;
};

class NameRows : public RowListModel<NameRow>
{
public:
    enum Role { NameRole = Qt::UserRole + 1 };
    QHash<int, QByteArray> roleNames() const override { return {{NameRole, "name"}}; }

protected:
    QVariant value(const NameRow &row, int role) const override
    {
        return role == NameRole ? QVariant(row.name) : QVariant();
    }
};

QList<NameRow> rowsOf(const QStringList &names)
{
    QList<NameRow> rows;
    for (const QString &name : names)
        rows.append({name});
    return rows;
}

QStringList namesIn(const NameRows &model)
{
    QStringList names;
    for (int i = 0; i < model.rowCount(); ++i)
        names.append(model.data(model.index(i), NameRows::NameRole).toString());
    return names;
}

} // namespace

class TestRowListModel : public QObject
{
    Q_OBJECT
private slots:
    void setRowsReportsWhatChanged_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QList<int>>("changed");  // rows reported by dataChanged
        QTest::addColumn<int>("inserted");        // rows inserted at the end
        QTest::addColumn<int>("removed");         // rows removed from the end
        const QStringList abc{u"a"_qs, u"b"_qs, u"c"_qs};
        QTest::newRow("same rows: nothing") << abc << abc << QList<int>{} << 0 << 0;
        // A filter that keeps as many rows shows other entries at the same places.
        QTest::newRow("same count, other rows") << abc << QStringList{u"a"_qs, u"x"_qs, u"y"_qs}
                                                << QList<int>{1, 2} << 0 << 0;
        QTest::newRow("more rows") << abc << QStringList{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs}
                                   << QList<int>{} << 2 << 0;
        QTest::newRow("fewer rows, one changed") << abc << QStringList{u"z"_qs} << QList<int>{0} << 0 << 2;
        QTest::newRow("from empty") << QStringList{} << abc << QList<int>{} << 3 << 0;
        QTest::newRow("to empty") << abc << QStringList{} << QList<int>{} << 0 << 3;
    }
    void setRowsReportsWhatChanged()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QList<int>, changed);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        NameRows model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows(rowsOf(before));
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

        model.setRows(rowsOf(after));

        QCOMPARE(namesIn(model), after);
        QList<int> changedRows;
        for (const QList<QVariant> &args : std::as_const(changes)) {
            const auto first = args.at(0).value<QModelIndex>().row();
            const auto last = args.at(1).value<QModelIndex>().row();
            for (int row = first; row <= last; ++row)
                changedRows.append(row);
        }
        QCOMPARE(changedRows, changed);
        int insertedRows = 0;
        for (const QList<QVariant> &args : std::as_const(insertions))
            insertedRows += args.at(2).toInt() - args.at(1).toInt() + 1;
        QCOMPARE(insertedRows, inserted);
        int removedRows = 0;
        for (const QList<QVariant> &args : std::as_const(removals))
            removedRows += args.at(2).toInt() - args.at(1).toInt() + 1;
        QCOMPARE(removedRows, removed);
        QCOMPARE(resets.count(), 0);
    }

    void roleNamesAndOutOfRange()
    {
        NameRows model;
        model.setRows(rowsOf({u"a"_qs}));
        QCOMPARE(model.roleNames().value(NameRows::NameRole), QByteArray("name"));
        QVERIFY(!model.data(model.index(1), NameRows::NameRole).isValid());
        QVERIFY(!model.data(model.index(0), Qt::UserRole + 99).isValid());
    }
};

QTEST_MAIN(TestRowListModel)
#include "tst_rowlistmodel.moc"
