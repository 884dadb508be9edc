#include "store/LocalStore.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

#include <atomic>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcStore, "ironvale.store")

namespace {

// Step n brings a file of version n to version n + 1.
const QList<QStringList> &migrations()
{
    static const QList<QStringList> steps{
        {
            u"CREATE TABLE snapshots (region TEXT NOT NULL, account_id INTEGER NOT NULL,"
            " taken_at INTEGER NOT NULL, battles INTEGER NOT NULL, wins INTEGER NOT NULL,"
            " damage_dealt INTEGER NOT NULL, frags INTEGER NOT NULL, xp INTEGER NOT NULL,"
            " survived_battles INTEGER NOT NULL)"_s,
            u"CREATE INDEX snapshots_of_account ON snapshots (region, account_id, taken_at)"_s,
            u"CREATE TABLE favourites (kind TEXT NOT NULL, region TEXT NOT NULL,"
            " item_key TEXT NOT NULL, title TEXT NOT NULL, added_at INTEGER NOT NULL,"
            " PRIMARY KEY (kind, region, item_key))"_s,
        },
        {
            u"ALTER TABLE favourites ADD COLUMN detail TEXT NOT NULL DEFAULT ''"_s,
            u"CREATE TABLE records (kind TEXT NOT NULL, region TEXT NOT NULL,"
            " item_key TEXT NOT NULL, data TEXT NOT NULL, fetched_at INTEGER NOT NULL,"
            " PRIMARY KEY (kind, region, item_key))"_s,
        },
        {
            u"CREATE TABLE feed_items (feed TEXT NOT NULL, item_key TEXT NOT NULL,"
            " present INTEGER NOT NULL DEFAULT 1, read_at INTEGER,"
            " PRIMARY KEY (feed, item_key))"_s,
        },
    };
    return steps;
}

QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return u"ironvale-store-%1"_s.arg(++counter);
}

QDateTime fromStored(const QVariant &ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms.toLongLong(), Qt::UTC);
}

int kindOrder(const QString &kind)
{
    if (kind == LocalStore::Player)
        return 0;
    if (kind == LocalStore::Clan)
        return 1;
    return 2;
}

} // namespace

LocalStore::LocalStore(const QString &file, QObject *parent)
    : QObject(parent), m_file(file), m_connection(nextConnectionName())
{
    m_open = open();
    if (!m_open && !m_error.isEmpty())
        qCWarning(lcStore).noquote() << u"The local database is not used: %1"_s.arg(m_error);
}

LocalStore::~LocalStore()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool LocalStore::open()
{
    if (m_file.isEmpty()) {
        m_error = u"no database file"_s;
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(u"QSQLITE"_s)) {
        m_error = u"the SQLite driver of Qt SQL is missing"_s;
        return false;
    }
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
    db.setDatabaseName(m_file);
    if (!db.open()) {
        m_error = db.lastError().text();
        return false;
    }
    QSqlQuery query(db);
    // A file that is no database fails here, on its first read.
    if (!query.exec(u"PRAGMA user_version"_s) || !query.next()) {
        m_error = u"%1 is not a database: %2"_s.arg(m_file, query.lastError().text());
        db.close();
        return false;
    }
    m_version = query.value(0).toInt();
    query.finish();
    if (m_version > SchemaVersion) {
        m_error = u"%1 was written by a newer version (schema %2)"_s.arg(m_file).arg(m_version);
        db.close();
        return false;
    }
    query.exec(u"PRAGMA foreign_keys = ON"_s);
    return migrate();
}

bool LocalStore::migrate()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const QList<QStringList> &steps = migrations();
    while (m_version < SchemaVersion) {
        // One step and its version number in one transaction: a step is there
        // whole or not at all.
        if (!db.transaction()) {
            m_error = db.lastError().text();
            return false;
        }
        QSqlQuery query(db);
        bool ok = true;
        for (const QString &statement : steps.at(m_version)) {
            if (!query.exec(statement)) {
                m_error = u"schema step %1: %2"_s.arg(m_version + 1).arg(query.lastError().text());
                ok = false;
                break;
            }
        }
        if (ok && !query.exec(u"PRAGMA user_version = %1"_s.arg(m_version + 1))) {
            m_error = query.lastError().text();
            ok = false;
        }
        query.finish();
        if (!ok || !db.commit()) {
            if (ok)
                m_error = db.lastError().text();
            db.rollback();
            return false;
        }
        ++m_version;
    }
    return true;
}

bool LocalStore::write(const std::function<bool()> &work)
{
    if (!m_open)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction()) {
        qCWarning(lcStore).noquote() << db.lastError().text();
        return false;
    }
    if (!work()) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        qCWarning(lcStore).noquote() << db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

namespace {

// Texts are stored as given, a null text as an empty one (columns are NOT NULL).
QVariant text(const QString &value)
{
    return QVariant(value.isNull() ? QString(u""_s) : value);
}

bool run(QSqlQuery &query)
{
    if (query.exec())
        return true;
    qCWarning(lcStore).noquote() << query.lastError().text();
    return false;
}

LocalStore::Snapshot snapshotOf(const QSqlQuery &q)
{
    LocalStore::Snapshot s;
    s.takenAt = fromStored(q.value(0));
    s.counters = {q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toLongLong(),
                  q.value(4).toLongLong(), q.value(5).toLongLong(), q.value(6).toLongLong()};
    return s;
}

const QString SnapshotColumns =
    u"taken_at, battles, wins, damage_dealt, frags, xp, survived_battles"_s;

} // namespace

bool LocalStore::addSnapshotIfChanged(const QString &region, qint64 accountId,
                                      const Counters &counters, const QDateTime &takenAt)
{
    bool stored = false;
    const bool ok = write([&] {
        const std::optional<Snapshot> latest = latestSnapshot(region, accountId);
        if (latest && latest->counters == counters)
            return true;
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.prepare(u"INSERT INTO snapshots (region, account_id, %1)"
                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s.arg(SnapshotColumns));
        for (const QVariant &v :
             {text(region), QVariant(accountId), QVariant(takenAt.toMSecsSinceEpoch()),
              QVariant(counters.battles), QVariant(counters.wins), QVariant(counters.damageDealt),
              QVariant(counters.frags), QVariant(counters.xp), QVariant(counters.survivedBattles)})
            q.addBindValue(v);
        stored = run(q);
        return stored;
    });
    return ok && stored;
}

QList<LocalStore::Snapshot> LocalStore::snapshots(const QString &region, qint64 accountId) const
{
    QList<Snapshot> list;
    if (!m_open)
        return list;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(u"SELECT %1 FROM snapshots WHERE region = ? AND account_id = ?"
              " ORDER BY taken_at, rowid"_s.arg(SnapshotColumns));
    q.addBindValue(text(region));
    q.addBindValue(accountId);
    if (!run(q))
        return list;
    while (q.next())
        list.append(snapshotOf(q));
    return list;
}

std::optional<LocalStore::Snapshot> LocalStore::latestSnapshot(const QString &region,
                                                               qint64 accountId) const
{
    if (!m_open)
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(u"SELECT %1 FROM snapshots WHERE region = ? AND account_id = ?"
              " ORDER BY taken_at DESC, rowid DESC LIMIT 1"_s.arg(SnapshotColumns));
    q.addBindValue(text(region));
    q.addBindValue(accountId);
    if (!run(q) || !q.next())
        return std::nullopt;
    return snapshotOf(q);
}

bool LocalStore::addFavourite(const Favourite &favourite)
{
    const bool ok = write([&] {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.prepare(u"INSERT INTO favourites (kind, region, item_key, title, detail, added_at)"
                  " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (kind, region, item_key)"
                  " DO UPDATE SET title = excluded.title, detail = excluded.detail"_s);
        const QDateTime added =
            favourite.addedAt.isValid() ? favourite.addedAt : QDateTime::currentDateTimeUtc();
        for (const QVariant &v : {text(favourite.kind), text(favourite.region),
                                  text(favourite.key), text(favourite.title),
                                  text(favourite.detail), QVariant(added.toMSecsSinceEpoch())})
            q.addBindValue(v);
        return run(q);
    });
    if (ok)
        emit favouritesChanged();
    return ok;
}

bool LocalStore::removeFavourite(const QString &kind, const QString &region, const QString &key)
{
    const bool ok = write([&] {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.prepare(u"DELETE FROM favourites WHERE kind = ? AND region = ? AND item_key = ?"_s);
        q.addBindValue(text(kind));
        q.addBindValue(text(region));
        q.addBindValue(text(key));
        return run(q);
    });
    if (ok)
        emit favouritesChanged();
    return ok;
}

bool LocalStore::isFavourite(const QString &kind, const QString &region, const QString &key) const
{
    if (!m_open)
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(u"SELECT 1 FROM favourites WHERE kind = ? AND region = ? AND item_key = ?"_s);
    q.addBindValue(text(kind));
    q.addBindValue(text(region));
    q.addBindValue(text(key));
    return run(q) && q.next();
}

QList<LocalStore::Favourite> LocalStore::favourites() const
{
    QList<Favourite> list;
    if (!m_open)
        return list;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(u"SELECT kind, region, item_key, title, detail, added_at FROM favourites"_s);
    if (!run(q))
        return list;
    while (q.next())
        list.append(Favourite{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                              q.value(3).toString(), q.value(4).toString(), fromStored(q.value(5))});
    std::stable_sort(list.begin(), list.end(), [](const Favourite &a, const Favourite &b) {
        if (kindOrder(a.kind) != kindOrder(b.kind))
            return kindOrder(a.kind) < kindOrder(b.kind);
        const int byTitle = QString::localeAwareCompare(a.title, b.title);
        if (byTitle != 0)
            return byTitle < 0;
        return a.key < b.key;
    });
    return list;
}

bool LocalStore::saveRecord(const QString &kind, const QString &region, const QString &key,
                            const QJsonObject &data, const QDateTime &fetchedAt)
{
    return write([&] {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.prepare(u"INSERT OR REPLACE INTO records (kind, region, item_key, data, fetched_at)"
                  " VALUES (?, ?, ?, ?, ?)"_s);
        q.addBindValue(text(kind));
        q.addBindValue(text(region));
        q.addBindValue(text(key));
        q.addBindValue(QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)));
        q.addBindValue(fetchedAt.toMSecsSinceEpoch());
        return run(q);
    });
}

std::optional<LocalStore::Record> LocalStore::record(const QString &kind, const QString &region,
                                                     const QString &key) const
{
    if (!m_open)
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(u"SELECT data, fetched_at FROM records WHERE kind = ? AND region = ? AND item_key = ?"_s);
    q.addBindValue(text(kind));
    q.addBindValue(text(region));
    q.addBindValue(text(key));
    if (!run(q) || !q.next())
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(q.value(0).toString().toUtf8());
    if (!document.isObject())
        return std::nullopt;
    return Record{document.object(), fromStored(q.value(1))};
}

bool LocalStore::setFeedItems(const QString &feed, const QStringList &items)
{
    return write([&] {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        QSqlQuery q(db);
        q.prepare(u"UPDATE feed_items SET present = 0 WHERE feed = ?"_s);
        q.addBindValue(text(feed));
        if (!run(q))
            return false;
        q.prepare(u"INSERT INTO feed_items (feed, item_key, present) VALUES (?, ?, 1)"
                  " ON CONFLICT (feed, item_key) DO UPDATE SET present = 1"_s);
        for (const QString &item : items.mid(0, MaxFeedItems)) {
            q.addBindValue(text(feed));
            q.addBindValue(text(item));
            if (!run(q))
                return false;
        }
        q.prepare(u"DELETE FROM feed_items WHERE feed = ? AND present = 0"_s);
        q.addBindValue(text(feed));
        return run(q);
    });
}

bool LocalStore::markFeedItemRead(const QString &feed, const QString &item)
{
    return write([&] {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.prepare(u"INSERT INTO feed_items (feed, item_key, read_at) VALUES (?, ?, ?)"
                  " ON CONFLICT (feed, item_key) DO UPDATE SET read_at = excluded.read_at"_s);
        q.addBindValue(text(feed));
        q.addBindValue(text(item));
        q.addBindValue(QDateTime::currentMSecsSinceEpoch());
        return run(q);
    });
}

QStringList LocalStore::readFeedItems(const QString &feed) const
{
    QStringList items;
    if (!m_open)
        return items;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(u"SELECT item_key FROM feed_items WHERE feed = ? AND read_at IS NOT NULL"_s);
    q.addBindValue(text(feed));
    if (run(q)) {
        while (q.next())
            items.append(q.value(0).toString());
    }
    return items;
}

int LocalStore::unreadFeedItems(const QString &feed) const
{
    if (!m_open)
        return -1;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(u"SELECT COUNT(*), COUNT(*) - COUNT(read_at) FROM feed_items WHERE feed = ?"_s);
    q.addBindValue(text(feed));
    if (!run(q) || !q.next() || q.value(0).toInt() == 0)
        return -1;
    return q.value(1).toInt();
}
