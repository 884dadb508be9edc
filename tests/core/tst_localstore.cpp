#include "store/LocalStore.h"
#include "store/StoreProblem.h"

#include "StoreWait.h"

#include "services/AlertPresenter.h"
#include "services/Localizer.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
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

// A file of an older program, written by `statements`.
void writeOldFile(const QString &file, const QStringList &statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"old"_s);
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const QString &sql : statements)
            QVERIFY2(q.exec(sql), qPrintable(sql));
        db.close();
    }
    QSqlDatabase::removeDatabase(u"old"_s);
}

const QString FirstSnapshots =
    u"CREATE TABLE snapshots (region TEXT NOT NULL, account_id INTEGER NOT NULL,"
    " taken_at INTEGER NOT NULL, battles INTEGER NOT NULL, wins INTEGER NOT NULL,"
    " damage_dealt INTEGER NOT NULL, frags INTEGER NOT NULL, xp INTEGER NOT NULL,"
    " survived_battles INTEGER NOT NULL)"_s;
const QString FirstFavourites =
    u"CREATE TABLE favourites (kind TEXT NOT NULL, region TEXT NOT NULL,"
    " item_key TEXT NOT NULL, title TEXT NOT NULL, added_at INTEGER NOT NULL,"
    " PRIMARY KEY (kind, region, item_key))"_s;
const QString OneSnapshot =
    u"INSERT INTO snapshots VALUES ('EU', 7, %1, 100, 52, 90000, 60, 50000, 40)"_s.arg(
        T0.toMSecsSinceEpoch());

// A file as the first version of the program left it: snapshots and
// favourites without a detail column, no stored records.
void writeFirstVersion(const QString &file)
{
    writeOldFile(file, {FirstSnapshots, FirstFavourites, OneSnapshot,
                        u"INSERT INTO favourites VALUES ('player', 'EU', '7', 'OldFriend', %1)"_s.arg(
                            T0.toMSecsSinceEpoch()),
                        u"PRAGMA user_version = 1"_s});
}

// A file as the second version left it: favourites with their detail line and
// the stored records, no feed items.
void writeSecondVersion(const QString &file)
{
    writeOldFile(file,
                 {FirstSnapshots, FirstFavourites,
                  u"ALTER TABLE favourites ADD COLUMN detail TEXT NOT NULL DEFAULT ''"_s,
                  u"CREATE TABLE records (kind TEXT NOT NULL, region TEXT NOT NULL,"
                  " item_key TEXT NOT NULL, data TEXT NOT NULL, fetched_at INTEGER NOT NULL,"
                  " PRIMARY KEY (kind, region, item_key))"_s,
                  OneSnapshot,
                  u"INSERT INTO favourites VALUES ('clan', 'EU', '9', 'Anvil', %1, '[ANV]')"_s.arg(
                      T0.toMSecsSinceEpoch()),
                  u"INSERT INTO records VALUES ('player', 'EU', '7', '{\"a\":2}', %1)"_s.arg(
                      T0.toMSecsSinceEpoch()),
                  u"PRAGMA user_version = 2"_s});
}

QByteArray contentOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The answer of one piece of work that is not "busy".
template <class T, class Ask>
LocalStore::Answer<T> await(Ask ask)
{
    return StoreWait::answer<T>(ask);
}

bool stored(LocalStore &store, const QString &region, qint64 account, const LocalStore::Counters &c,
            const QDateTime &at)
{
    return await<bool>([&](QObject *context, auto reply) {
               store.addSnapshotIfChanged(region, account, c, at, context, reply);
           }).value;
}

// A file of the current version with `rows` snapshots and one record each
// (of some kilobytes, so that the file spans many pages).
void writeStore(const QString &file, int rows)
{
    LocalStore store(file);
    QVERIFY(StoreWait::opened(store));
    for (int i = 0; i < rows; ++i) {
        store.addSnapshotIfChanged(u"EU"_s, i, counters(100 + i, 50), T0);
        store.saveRecord(LocalStore::Player, u"EU"_s, QString::number(i),
                         {{u"pad"_s, QString(2000, QChar(u'a' + i % 26))}}, T0);
    }
    QVERIFY(store.addFavourite({LocalStore::Player, u"EU"_s, u"7"_s, u"Kept"_s, {}, T0}));
    store.waitForWrites();
}

// A plain connection of the test's own to `file`, for what another program does.
struct OtherConnection
{
    QString name;
    QSqlDatabase db;
    explicit OtherConnection(const QString &file, const QString &connection = u"other"_s)
        : name(connection)
    {
        db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(file);
        db.open();
    }
    ~OtherConnection()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    bool exec(const QString &sql) { return QSqlQuery(db).exec(sql); }
};

} // namespace

class TestLocalStore : public QObject
{
    Q_OBJECT
private slots:
    void aNewFileGetsTheCurrentSchema()
    {
        QTemporaryDir dir;
        LocalStore store(dir.filePath(u"sub/folder/ironvale.sqlite"_s));
        QVERIFY2(StoreWait::opened(store), qPrintable(store.errorString()));
        QCOMPARE(store.schemaVersion(), LocalStore::SchemaVersion);
        QCOMPARE(store.problem(), LocalStore::Problem::None);
        QVERIFY(QFile::exists(dir.filePath(u"sub/folder/ironvale.sqlite"_s)));
    }

    void migratesFromTheFirstVersionKeepingItsRows()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"ironvale.sqlite"_s);
        writeFirstVersion(file);
        if (QTest::currentTestFailed())
            return;
        LocalStore store(file);
        QVERIFY2(StoreWait::opened(store), qPrintable(store.errorString()));
        QCOMPARE(store.schemaVersion(), LocalStore::SchemaVersion);
        const QList<LocalStore::Snapshot> history = StoreWait::snapshots(store, u"EU"_s, 7);
        QCOMPARE(history.size(), 1);
        QCOMPARE(history.first().takenAt, T0);
        QCOMPARE(history.first().counters,
                 (LocalStore::Counters{100, 52, 90000, 60, 50000, 40}));
        const QList<LocalStore::Favourite> favourites = store.favourites();
        QCOMPARE(favourites.size(), 1);
        QCOMPARE(favourites.first().title, u"OldFriend"_s);
        QCOMPARE(favourites.first().detail, QString()); // the column the second version added
        // What the second version added works on the migrated file.
        store.saveRecord(LocalStore::Player, u"EU"_s, u"7"_s, {{u"a"_s, 1}}, T0);
        QCOMPARE(StoreWait::record(store, LocalStore::Player, u"EU"_s, u"7"_s)->data.value(u"a"_s).toInt(), 1);
        // Opening again finds nothing left to migrate.
        LocalStore again(file);
        QVERIFY(StoreWait::opened(again));
        QCOMPARE(StoreWait::snapshots(again, u"EU"_s, 7).size(), 1);
    }

    // The second version's file gains the feed items and keeps what it held.
    void migratesFromTheSecondVersion()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"ironvale.sqlite"_s);
        writeSecondVersion(file);
        if (QTest::currentTestFailed())
            return;
        LocalStore store(file);
        QVERIFY2(StoreWait::opened(store), qPrintable(store.errorString()));
        QCOMPARE(store.problem(), LocalStore::Problem::None);
        QCOMPARE(store.schemaVersion(), LocalStore::SchemaVersion);
        QCOMPARE(StoreWait::snapshots(store, u"EU"_s, 7).size(), 1);
        QCOMPARE(store.favourites().size(), 1);
        QCOMPARE(store.favourites().first().detail, u"[ANV]"_s);
        QCOMPARE(StoreWait::record(store, LocalStore::Player, u"EU"_s, u"7"_s)->data.value(u"a"_s).toInt(), 2);

        const QString feed = u"https://site.example/feed.rss"_s;
        store.setFeedItems(feed, {u"a"_s, u"b"_s, u"c"_s});
        store.markFeedItemRead(feed, u"b"_s);
        const auto unread = [](LocalStore &s, const QString &f) {
            return await<int>([&](QObject *c, auto reply) { s.unreadFeedItems(f, c, reply); });
        };
        QCOMPARE(unread(store, feed).value, 2);
        QCOMPARE(unread(store, u"https://site.example/other.rss"_s).value, -1); // never read
        // The next reading forgets the items gone and keeps the marks of the others.
        store.setFeedItems(feed, {u"b"_s, u"d"_s});
        QCOMPARE(unread(store, feed).value, 1);
        store.waitForWrites();

        LocalStore again(file);
        QVERIFY(StoreWait::opened(again));
        QCOMPARE(again.problem(), LocalStore::Problem::None);
        QCOMPARE(await<QStringList>([&](QObject *c, auto reply) { again.readFeedItems(feed, c, reply); }).value,
                 QStringList{u"b"_s});
    }

    // A file of a newer program is left as it is, and the store stays off.
    void aNewerFileIsLeftAlone()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"ironvale.sqlite"_s);
        {
            OtherConnection newer(file, u"newer"_s);
            QVERIFY(newer.exec(u"CREATE TABLE later (x INTEGER)"_s));
            QVERIFY(newer.exec(u"PRAGMA user_version = 99"_s));
        }
        const QByteArray bytes = contentOf(file);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"local database is not used"_s));
        LocalStore store(file);
        QSignalSpy problem(&store, &LocalStore::problemFound);
        QVERIFY(!StoreWait::opened(store));
        QCOMPARE(store.state(), LocalStore::State::Off);
        QCOMPARE(store.problem(), LocalStore::Problem::Newer);
        QCOMPARE(store.problemVersion(), 99);
        QCOMPARE(problem.size(), 1);
        // Reads give nothing, writes are refused, and the file stays as it was.
        QCOMPARE(await<bool>([&](QObject *c, auto reply) {
                     store.addSnapshotIfChanged(u"EU"_s, 1, counters(1, 1), T0, c, reply);
                 }).outcome,
                 LocalStore::Outcome::Failed);
        QVERIFY(!store.addFavourite({LocalStore::Player, u"EU"_s, u"1"_s, u"x"_s, {}, T0}));
        QVERIFY(store.favourites().isEmpty());
        QVERIFY(StoreWait::snapshots(store, u"EU"_s, 1).isEmpty());
        store.waitForWrites();
        QCOMPARE(contentOf(file), bytes);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"ironvale.sqlite"_s});

        // The one message names the version.
        Localizer localizer;
        AlertPresenter alerts;
        presentStoreProblem(store, alerts, localizer);
        QVERIFY(alerts.isShowing());
        QVERIFY2(alerts.message().contains(u"99"_s), qPrintable(alerts.message()));
    }

    // A damaged file is moved aside whole and a new one started, told once.
    void aDamagedFileIsSetAside_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("truncated") << u"truncated"_s;
        QTest::newRow("random bytes") << u"random"_s;
        QTest::newRow("a dropped table") << u"dropped"_s;
        QTest::newRow("the feed items dropped") << u"dropped feeds"_s;
        QTest::newRow("a folder in its place") << u"folder"_s;
    }
    void aDamagedFileIsSetAside()
    {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        const QString file = dir.filePath(u"ironvale.sqlite"_s);
        if (damage == u"folder"_s) {
            QVERIFY(QDir(dir.path()).mkpath(u"ironvale.sqlite/inside"_s));
        } else if (damage == u"random"_s) {
            QRandomGenerator random(23);
            QByteArray bytes(8192, Qt::Uninitialized);
            for (char &c : bytes)
                c = char(random.bounded(256));
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        } else {
            writeStore(file, 40);
            if (QTest::currentTestFailed())
                return;
            if (damage.startsWith(u"dropped"_s)) {
                OtherConnection other(file);
                QVERIFY(other.exec(damage == u"dropped"_s ? u"DROP TABLE favourites"_s
                                                          : u"DROP TABLE feed_items"_s));
            } else {
                QFile f(file);
                QVERIFY(f.size() > 16 * 4096);
                QVERIFY(f.resize(f.size() / 2));
            }
        }
        const QByteArray bytes = contentOf(file);

        LocalStore store(file);
        QSignalSpy problem(&store, &LocalStore::problemFound);
        QVERIFY2(StoreWait::opened(store), qPrintable(store.errorString()));
        QCOMPARE(store.problem(), LocalStore::Problem::Replaced);
        QCOMPARE(problem.size(), 1);
        const QString aside = dir.filePath(
            u"ironvale.sqlite.damaged-%1"_s.arg(QDate::currentDate().toString(Qt::ISODate)));
        QCOMPARE(store.setAsideFile(), aside);
        if (damage == u"folder"_s)
            QVERIFY(QFileInfo::exists(aside + u"/inside"_s));
        else
            QCOMPARE(contentOf(aside), bytes);

        // The new file works: a star is kept and read back by the next opening.
        QVERIFY(store.favourites().isEmpty());
        QVERIFY(store.addFavourite({LocalStore::Player, u"EU"_s, u"1"_s, u"New"_s, {}, T0}));
        store.waitForWrites();
        LocalStore again(file);
        QVERIFY(StoreWait::opened(again));
        QCOMPARE(again.problem(), LocalStore::Problem::None);
        QCOMPARE(again.favourites().size(), 1);

        Localizer localizer;
        AlertPresenter alerts;
        presentStoreProblem(store, alerts, localizer);
        QCOMPARE(alerts.pending(), 1);
        presentStoreProblem(again, alerts, localizer); // nothing to tell
        QCOMPARE(alerts.pending(), 1);
    }

    // A snapshot is stored only when a counter differs from the latest one of
    // the same account on the same region.
    void snapshotOnlyWhenSomethingChanged()
    {
        QTemporaryDir dir;
        LocalStore store(dir.filePath(u"db.sqlite"_s));
        QVERIFY(stored(store, u"EU"_s, 7, counters(100, 50), T0));
        QVERIFY(!stored(store, u"EU"_s, 7, counters(100, 50), T0.addSecs(60)));
        LocalStore::Counters onlyFrags = counters(100, 50);
        ++onlyFrags.frags;
        QVERIFY(stored(store, u"EU"_s, 7, onlyFrags, T0.addSecs(120)));
        // Back to the counters of the first: it differs from the latest, so it counts.
        QVERIFY(stored(store, u"EU"_s, 7, counters(100, 50), T0.addSecs(180)));
        // Another region's account of the same id, and another account, are their own.
        QVERIFY(stored(store, u"NA"_s, 7, counters(100, 50), T0));
        QVERIFY(stored(store, u"EU"_s, 8, counters(100, 50), T0));

        const QList<LocalStore::Snapshot> history = StoreWait::snapshots(store, u"EU"_s, 7);
        QCOMPARE(history.size(), 3);
        QCOMPARE(history.at(0).takenAt, T0);
        QCOMPARE(history.at(1).counters, onlyFrags);
        QCOMPARE(history.at(2).takenAt, T0.addSecs(180));

        // A visit answers the latest snapshot before it.
        const auto visit = [&](const QString &region, const LocalStore::Counters &c) {
            return await<std::optional<LocalStore::Snapshot>>([&](QObject *context, auto reply) {
                store.addVisit(region, 7, c, T0.addSecs(240), context, reply);
            });
        };
        const auto before = visit(u"EU"_s, counters(101, 51));
        QVERIFY(before.done());
        QCOMPARE(before.value->takenAt, T0.addSecs(180));
        QCOMPARE(StoreWait::snapshots(store, u"EU"_s, 7).size(), 4);
        const auto first = visit(u"ASIA"_s, counters(1, 1));
        QVERIFY(first.done());
        QVERIFY(!first.value);
    }

    void favouritesRoundTrip()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"db.sqlite"_s);
        {
            LocalStore store(file);
            QVERIFY(StoreWait::opened(store));
            QSignalSpy changed(&store, &LocalStore::favouritesChanged);
            QVERIFY(store.addFavourite({LocalStore::Vehicle, {}, u"59393"_s, u"Bastion"_s, u"VIII"_s, T0}));
            QVERIFY(store.addFavourite({LocalStore::Clan, u"EU"_s, u"500"_s, u"Iron Legion"_s, u"[IRONL]"_s, T0}));
            QVERIFY(store.addFavourite({LocalStore::Player, u"EU"_s, u"7"_s, u"zed"_s, {}, T0}));
            QVERIFY(store.addFavourite({LocalStore::Player, u"NA"_s, u"7"_s, u"Alpha"_s, {}, T0}));
            // Starring again renames it and keeps its date.
            QVERIFY(store.addFavourite({LocalStore::Player, u"EU"_s, u"7"_s, u"Beta"_s, u"x"_s, T0.addDays(3)}));
            QCOMPARE(changed.size(), 5);
            QVERIFY(store.isFavourite(LocalStore::Player, u"EU"_s, u"7"_s));
            QVERIFY(!store.isFavourite(LocalStore::Player, u"RU"_s, u"7"_s));
        }
        LocalStore store(file);
        QVERIFY(StoreWait::opened(store));
        const QList<LocalStore::Favourite> list = store.favourites();
        QCOMPARE(list.size(), 4);
        // Players by title, then clans, then vehicles.
        QCOMPARE(list.at(0), (LocalStore::Favourite{LocalStore::Player, u"NA"_s, u"7"_s, u"Alpha"_s, {}, T0}));
        QCOMPARE(list.at(1), (LocalStore::Favourite{LocalStore::Player, u"EU"_s, u"7"_s, u"Beta"_s, u"x"_s, T0}));
        QCOMPARE(list.at(2).kind, LocalStore::Clan);
        QCOMPARE(list.at(3).kind, LocalStore::Vehicle);
        QVERIFY(store.removeFavourite(LocalStore::Player, u"NA"_s, u"7"_s));
        QVERIFY(!store.isFavourite(LocalStore::Player, u"NA"_s, u"7"_s));
        QCOMPARE(store.favourites().size(), 3);
        store.waitForWrites();
        LocalStore again(file);
        QVERIFY(StoreWait::opened(again));
        QCOMPARE(again.favourites(), store.favourites());
    }

    void recordsReplaceAndKeepTheirTime()
    {
        QTemporaryDir dir;
        LocalStore store(dir.filePath(u"db.sqlite"_s));
        QVERIFY(!StoreWait::record(store, LocalStore::Clan, u"EU"_s, u"5"_s));
        store.saveRecord(LocalStore::Clan, u"EU"_s, u"5"_s, {{u"name"_s, u"Old"_s}}, T0);
        store.saveRecord(LocalStore::Clan, u"EU"_s, u"5"_s,
                         {{u"name"_s, u"New — ☆"_s}, {u"n"_s, QJsonValue::Null}}, T0.addDays(1));
        const auto record = StoreWait::record(store, LocalStore::Clan, u"EU"_s, u"5"_s);
        QVERIFY(record);
        QCOMPARE(record->data.value(u"name"_s).toString(), u"New — ☆"_s);
        QVERIFY(record->data.value(u"n"_s).isNull());
        QCOMPARE(record->fetchedAt, T0.addDays(1));
        QVERIFY(!StoreWait::record(store, LocalStore::Player, u"EU"_s, u"5"_s));
    }

    // Another program holding the file's write lock: every answer comes at
    // once ("busy") while the lock is held, and the real one after it ends;
    // nothing asked meanwhile is lost or out of order.
    void aLockedFileAnswersBusyThenCatchesUp_data()
    {
        QTest::addColumn<bool>("lockedAtStart");
        QTest::newRow("locked while open") << false;
        QTest::newRow("locked at start") << true;
    }
    void aLockedFileAnswersBusyThenCatchesUp()
    {
        QFETCH(bool, lockedAtStart);
        QTemporaryDir dir;
        const QString file = dir.filePath(u"ironvale.sqlite"_s);
        {
            LocalStore seed(file);
            for (int i = 0; i < 4; ++i)
                seed.addSnapshotIfChanged(u"EU"_s, 7, counters(100 + i, 50), T0.addDays(i));
            QVERIFY(StoreWait::opened(seed));
            QVERIFY(seed.addFavourite({LocalStore::Player, u"EU"_s, u"7"_s, u"Ace"_s, {}, T0}));
            seed.waitForWrites();
        }
        auto other = std::make_unique<OtherConnection>(file);
        std::unique_ptr<LocalStore> store;
        if (!lockedAtStart) {
            store = std::make_unique<LocalStore>(file);
            QVERIFY(StoreWait::opened(*store));
        }
        QVERIFY(other->exec(u"BEGIN EXCLUSIVE"_s));
        if (lockedAtStart)
            store = std::make_unique<LocalStore>(file);
        store->setRetryInterval(20);

        QList<LocalStore::Outcome> outcomes;
        QList<LocalStore::Snapshot> history;
        QObject context;
        store->snapshots(u"EU"_s, 7, &context, [&](const auto &a) {
            outcomes.append(a.outcome);
            history = a.value;
        });
        store->saveRecord(LocalStore::Player, u"EU"_s, u"7"_s, {{u"a"_s, 1}}, T0);
        std::optional<LocalStore::Snapshot> before;
        bool visited = false;
        store->addVisit(u"EU"_s, 7, counters(200, 90), T0.addDays(9), &context, [&](const auto &a) {
            visited = a.done();
            before = a.value;
        });
        QTRY_COMPARE(outcomes, QList<LocalStore::Outcome>{LocalStore::Outcome::Busy});
        QVERIFY(history.isEmpty());
        QCOMPARE(store->favouritesReady(), !lockedAtStart);
        QVERIFY(!visited);

        QVERIFY(other->exec(u"COMMIT"_s));
        QTRY_COMPARE(outcomes.size(), 2);
        QCOMPARE(outcomes.last(), LocalStore::Outcome::Done);
        QCOMPARE(history.size(), 4);
        QTRY_VERIFY(visited);
        QCOMPARE(before->counters, counters(103, 50));
        QTRY_VERIFY(store->favouritesReady());
        QCOMPARE(store->favourites().size(), 1);
        QCOMPARE(StoreWait::record(*store, LocalStore::Player, u"EU"_s, u"7"_s)->data.value(u"a"_s).toInt(), 1);
        QCOMPARE(StoreWait::snapshots(*store, u"EU"_s, 7).size(), 5);
        QCOMPARE(store->problem(), LocalStore::Problem::None);
    }

    // A store that goes while the file is still locked neither hangs nor
    // leaves its thread behind: what could not be written is logged.
    void goingWhileLockedLogsWhatIsLost()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"ironvale.sqlite"_s);
        {
            LocalStore seed(file);
            QVERIFY(StoreWait::opened(seed));
        }
        OtherConnection other(file);
        QVERIFY(other.exec(u"BEGIN EXCLUSIVE"_s));
        QTest::failOnWarning(QRegularExpression(u"[Tt]imer|[Tt]hread"_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"stayed locked; writes not stored: 1$"_s));
        {
            LocalStore store(file);
            store.setRetryInterval(10);
            store.saveRecord(LocalStore::Player, u"EU"_s, u"7"_s, {{u"a"_s, 1}}, T0);
            bool busy = false;
            QObject context;
            store.snapshots(u"EU"_s, 7, &context, [&](const auto &a) {
                busy = a.outcome == LocalStore::Outcome::Busy;
            });
            QTRY_VERIFY(busy);
        }
        QVERIFY(other.exec(u"COMMIT"_s));
    }
};

// Qt's SQL drivers need an application object, which this macro creates without requiring a GUI.
QTEST_GUILESS_MAIN(TestLocalStore)
#include "tst_localstore.moc"
