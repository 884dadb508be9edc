/*
 * Checks LocalStore against real SQLite files in temporary folders: creating and migrating the
 * schema, refusing files it can not use, and storing snapshots, favourites and records. Rows are
 * told apart by region and id or key, and favourites and records by their kind as well, so the
 * tests reuse the same id across those to show that nothing mixes. Some tests open a second store
 * on the same file to see what was really written. Times are passed in by the caller, which keeps
 * the results independent of the clock.
 */
#include "store/LocalStore.h"

#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fixed and in UTC, so neither the clock nor the local time zone affects a comparison. It is a
// whole second, and the tests add offsets to it to put rows in order.
const QDateTime T0 = QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);

// Derives all counters from two numbers, so equal arguments give equal counters. The divisions
// drop the remainder: counters(100, 50) gives 100, 50, 100000, 50, 50000, 33.
LocalStore::Counters counters(qint64 battles, qint64 wins)
{
    return {battles, wins, battles * 1000, battles / 2, battles * 500, battles / 3};
}

// A file as the first version of the program left it: snapshots and
// favourites without a detail column, no stored records.
void writeFirstVersion(const QString &file)
{
    {
        // The inner block makes the query and the database handle go away before removeDatabase
        // below; Qt warns that the connection is still in use if a handle outlives it.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"v1"_s);
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // The statements run in order, tables before rows. The inserts name no columns, so their
        // values have to follow the column order above, with times as milliseconds since the
        // epoch. The last statement marks the file as schema version 1.
        for (const QString &sql : {
                 u"CREATE TABLE snapshots (region TEXT NOT NULL, account_id INTEGER NOT NULL,"
                 " taken_at INTEGER NOT NULL, battles INTEGER NOT NULL, wins INTEGER NOT NULL,"
                 " damage_dealt INTEGER NOT NULL, frags INTEGER NOT NULL, xp INTEGER NOT NULL,"
                 " survived_battles INTEGER NOT NULL)"_s,
                 u"CREATE TABLE favourites (kind TEXT NOT NULL, region TEXT NOT NULL,"
                 " item_key TEXT NOT NULL, title TEXT NOT NULL, added_at INTEGER NOT NULL,"
                 " PRIMARY KEY (kind, region, item_key))"_s,
                 u"INSERT INTO snapshots VALUES ('EU', 7, %1, 100, 52, 90000, 60, 50000, 40)"_s.arg(
                     T0.toMSecsSinceEpoch()),
                 u"INSERT INTO favourites VALUES ('player', 'EU', '7', 'OldFriend', %1)"_s.arg(
                     T0.toMSecsSinceEpoch()),
                 u"PRAGMA user_version = 1"_s}) {
            QVERIFY2(q.exec(sql), qPrintable(sql));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(u"v1"_s);
}

} // namespace

class TestLocalStore : public QObject
{
    Q_OBJECT
private slots:
    void aNewFileGetsTheCurrentSchema()
    {
        QTemporaryDir dir;
        // Neither sub nor folder exists yet, so the store has to create the parent folders along
        // with the file.
        LocalStore store(dir.filePath(u"sub/folder/ironvale.sqlite"_s));
        QVERIFY2(store.isOpen(), qPrintable(store.errorString()));
        QCOMPARE(store.schemaVersion(), LocalStore::SchemaVersion);
        QVERIFY(QFile::exists(dir.filePath(u"sub/folder/ironvale.sqlite"_s)));
    }

    void migratesFromTheFirstVersionKeepingItsRows()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"ironvale.sqlite"_s);
        writeFirstVersion(file);
        // A failed QVERIFY in the helper returns only from the helper, so the test has to stop
        // here itself or it would go on with a half-written file.
        if (QTest::currentTestFailed())
            return;
        LocalStore store(file);
        QVERIFY2(store.isOpen(), qPrintable(store.errorString()));
        QCOMPARE(store.schemaVersion(), LocalStore::SchemaVersion);
        const QList<LocalStore::Snapshot> history = store.snapshots(u"EU"_s, 7);
        QCOMPARE(history.size(), 1);
        QCOMPARE(history.first().takenAt, T0);
        // These are the numbers inserted by writeFirstVersion, in the same order. The outer
        // parentheses keep the commas in the braces from being read as macro arguments.
        QCOMPARE(history.first().counters,
                 (LocalStore::Counters{100, 52, 90000, 60, 50000, 40}));
        const QList<LocalStore::Favourite> favourites = store.favourites();
        QCOMPARE(favourites.size(), 1);
        QCOMPARE(favourites.first().title, u"OldFriend"_s);
        QCOMPARE(favourites.first().detail, QString()); // the column the second version added
        // What the second version added works on the migrated file.
        QVERIFY(store.saveRecord(LocalStore::Player, u"EU"_s, u"7"_s, {{u"a"_s, 1}}, T0));
        QCOMPARE(store.record(LocalStore::Player, u"EU"_s, u"7"_s)->data.value(u"a"_s).toInt(), 1);
        // Opening again finds nothing left to migrate.
        LocalStore again(file);
        QVERIFY(again.isOpen());
        QCOMPARE(again.snapshots(u"EU"_s, 7).size(), 1);
    }

    void aNewerOrForeignFileIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("newer");
        QTest::newRow("not a database") << QByteArray("hello, this is no database file at all") << false;
        // The content is empty because this case builds its file through SQLite in the test body;
        // the newer flag selects that branch.
        QTest::newRow("a newer schema") << QByteArray() << true;
    }
    void aNewerOrForeignFileIsLeftAlone()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, newer);
        QTemporaryDir dir;
        const QString file = dir.filePath(u"ironvale.sqlite"_s);
        if (newer) {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"newer"_s);
                db.setDatabaseName(file);
                QVERIFY(db.open());
                // Has to stay above LocalStore::SchemaVersion for the file to count as newer.
                // Setting it also writes the database header, so the file has content to compare
                // later.
                QSqlQuery(db).exec(u"PRAGMA user_version = 99"_s);
                db.close();
            }
            QSqlDatabase::removeDatabase(u"newer"_s);
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        // The bytes are read before the store touches the file and compared at the end, so even a
        // small change, such as a rewritten version number, would show.
        QFile before(file);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();

        // Registered before the store is created because opening the file is what triggers the
        // warning; the test also fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"local database is not used"_s));
        LocalStore store(file);
        QVERIFY(!store.isOpen());
        QVERIFY(!store.errorString().isEmpty());
        // Reads give nothing, writes fail, and the file stays as it was.
        QVERIFY(!store.addSnapshotIfChanged(u"EU"_s, 1, counters(1, 1), T0));
        QVERIFY(!store.addFavourite({LocalStore::Player, u"EU"_s, u"1"_s, u"x"_s, {}, T0}));
        QVERIFY(store.favourites().isEmpty());
        QVERIFY(!store.latestSnapshot(u"EU"_s, 1));
        QFile after(file);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytes);
    }

    // A snapshot is stored only when a counter differs from the latest one of
    // the same account on the same region.
    void snapshotOnlyWhenSomethingChanged()
    {
        QTemporaryDir dir;
        LocalStore store(dir.filePath(u"db.sqlite"_s));
        QVERIFY(store.addSnapshotIfChanged(u"EU"_s, 7, counters(100, 50), T0));
        QVERIFY(!store.addSnapshotIfChanged(u"EU"_s, 7, counters(100, 50), T0.addSecs(60)));
        // Changes a single counter, frags from 50 to 51, to show that one difference is enough for
        // a new snapshot.
        LocalStore::Counters onlyFrags = counters(100, 50);
        ++onlyFrags.frags;
        QVERIFY(store.addSnapshotIfChanged(u"EU"_s, 7, onlyFrags, T0.addSecs(120)));
        // Back to the counters of the first: it differs from the latest, so it counts.
        QVERIFY(store.addSnapshotIfChanged(u"EU"_s, 7, counters(100, 50), T0.addSecs(180)));
        // Another region's account of the same id, and another account, are their own.
        QVERIFY(store.addSnapshotIfChanged(u"NA"_s, 7, counters(100, 50), T0));
        QVERIFY(store.addSnapshotIfChanged(u"EU"_s, 8, counters(100, 50), T0));

        const QList<LocalStore::Snapshot> history = store.snapshots(u"EU"_s, 7);
        // Four calls were made for account 7 on EU and the second stored nothing, which leaves
        // three. They come back oldest first.
        QCOMPARE(history.size(), 3);
        QCOMPARE(history.at(0).takenAt, T0);
        QCOMPARE(history.at(1).counters, onlyFrags);
        QCOMPARE(history.at(2).takenAt, T0.addSecs(180));
        QCOMPARE(store.latestSnapshot(u"EU"_s, 7)->takenAt, T0.addSecs(180));
        QVERIFY(!store.latestSnapshot(u"ASIA"_s, 7));
    }

    void favouritesRoundTrip()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"db.sqlite"_s);
        {
            LocalStore store(file);
            QSignalSpy changed(&store, &LocalStore::favouritesChanged);
            QVERIFY(store.addFavourite({LocalStore::Vehicle, {}, u"59393"_s, u"Bastion"_s, u"VIII"_s, T0}));
            QVERIFY(store.addFavourite({LocalStore::Clan, u"EU"_s, u"500"_s, u"Iron Legion"_s, u"[IRONL]"_s, T0}));
            QVERIFY(store.addFavourite({LocalStore::Player, u"EU"_s, u"7"_s, u"zed"_s, {}, T0}));
            QVERIFY(store.addFavourite({LocalStore::Player, u"NA"_s, u"7"_s, u"Alpha"_s, {}, T0}));
            // Starring again renames it and keeps its date.
            QVERIFY(store.addFavourite({LocalStore::Player, u"EU"_s, u"7"_s, u"Beta"_s, u"x"_s, T0.addDays(3)}));
            // Each successful add signals once, including the one that only renames an existing
            // favourite.
            QCOMPARE(changed.size(), 5);
            QVERIFY(store.isFavourite(LocalStore::Player, u"EU"_s, u"7"_s));
            QVERIFY(!store.isFavourite(LocalStore::Player, u"RU"_s, u"7"_s));
        }
        // The first store was destroyed with its block, so this list can come only from the file.
        LocalStore store(file);
        const QList<LocalStore::Favourite> list = store.favourites();
        // Five adds leave four rows, because the last one has the same kind, region and key as the
        // player zed and updates that row.
        QCOMPARE(list.size(), 4);
        // Players by title, then clans, then vehicles.
        QCOMPARE(list.at(0), (LocalStore::Favourite{LocalStore::Player, u"NA"_s, u"7"_s, u"Alpha"_s, {}, T0}));
        QCOMPARE(list.at(1), (LocalStore::Favourite{LocalStore::Player, u"EU"_s, u"7"_s, u"Beta"_s, u"x"_s, T0}));
        QCOMPARE(list.at(2).kind, LocalStore::Clan);
        QCOMPARE(list.at(3).kind, LocalStore::Vehicle);
        QVERIFY(store.removeFavourite(LocalStore::Player, u"NA"_s, u"7"_s));
        QVERIFY(!store.isFavourite(LocalStore::Player, u"NA"_s, u"7"_s));
        // Only the NA player goes; the EU player with the same key stays, since the region is part
        // of the identity.
        QCOMPARE(store.favourites().size(), 3);
    }

    void recordsReplaceAndKeepTheirTime()
    {
        QTemporaryDir dir;
        LocalStore store(dir.filePath(u"db.sqlite"_s));
        QVERIFY(!store.record(LocalStore::Clan, u"EU"_s, u"5"_s));
        QVERIFY(store.saveRecord(LocalStore::Clan, u"EU"_s, u"5"_s, {{u"name"_s, u"Old"_s}}, T0));
        // The second save replaces the whole record, data and time together. The text outside
        // Latin-1 and the explicit null check that the stored JSON loses nothing.
        QVERIFY(store.saveRecord(LocalStore::Clan, u"EU"_s, u"5"_s,
                                 {{u"name"_s, u"New — ☆"_s}, {u"n"_s, QJsonValue::Null}}, T0.addDays(1)));
        const auto record = store.record(LocalStore::Clan, u"EU"_s, u"5"_s);
        QVERIFY(record);
        QCOMPARE(record->data.value(u"name"_s).toString(), u"New — ☆"_s);
        // A key lost on the way would read as Undefined, for which isNull() is false, so this
        // proves that the null itself was stored.
        QVERIFY(record->data.value(u"n"_s).isNull());
        QCOMPARE(record->fetchedAt, T0.addDays(1));
        // Same region and key but another kind, so the clan's record must not be found.
        QVERIFY(!store.record(LocalStore::Player, u"EU"_s, u"5"_s));
    }
};

// Qt's SQL drivers need an application object, which this macro creates without requiring a GUI.
QTEST_GUILESS_MAIN(TestLocalStore)
#include "tst_localstore.moc"
