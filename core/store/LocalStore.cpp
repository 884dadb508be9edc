#include "store/LocalStore.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <QWaitCondition>

#include <atomic>
#include <deque>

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

// The tables a file of each version has (index: version - 1).
const QList<QStringList> &tablesOfVersion()
{
    static const QList<QStringList> tables{
        {u"snapshots"_s, u"favourites"_s},
        {u"snapshots"_s, u"favourites"_s, u"records"_s},
        {u"snapshots"_s, u"favourites"_s, u"records"_s, u"feed_items"_s},
    };
    return tables;
}

QString nextConnectionName()
{
    // Qt SQL keeps connections in a table by name, and adding a name again replaces the earlier
    // connection. The counter gives each store its own ("ironvale-store-1", then
    // "ironvale-store-2"), so two stores can be alive together; it is atomic so that stores made
    // in different threads get different names too.
    static std::atomic<int> counter{0};
    return u"ironvale-store-%1"_s.arg(++counter);
}

QDateTime fromStored(const QVariant &ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms.toLongLong(), Qt::UTC);
}

// Rank of a kind in the favourites list; whatever is neither a player nor a clan comes last.
int kindOrder(const QString &kind)
{
    if (kind == LocalStore::Player)
        return 0;
    if (kind == LocalStore::Clan)
        return 1;
    return 2;
}

void sortFavourites(QList<LocalStore::Favourite> &list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const LocalStore::Favourite &a, const LocalStore::Favourite &b) {
                         if (kindOrder(a.kind) != kindOrder(b.kind))
                             return kindOrder(a.kind) < kindOrder(b.kind);
                         const int byTitle = QString::localeAwareCompare(a.title, b.title);
                         if (byTitle != 0)
                             return byTitle < 0;
                         return a.key < b.key;
                     });
}

// Texts are stored as given, a null text as an empty one (columns are NOT NULL).
QVariant text(const QString &value)
{
    // Qt binds a null QString as SQL NULL, which a NOT NULL column refuses and which "= ?" never
    // matches. Keys therefore pass through here in both writes and lookups.
    return QVariant(value.isNull() ? QString(u""_s) : value);
}

// The key columns of a favourite or a record.
void bindItem(QSqlQuery &q, const QString &kind, const QString &region, const QString &key)
{
    q.addBindValue(text(kind));
    q.addBindValue(text(region));
    q.addBindValue(text(key));
}

LocalStore::Outcome run(QSqlQuery &query)
{
    if (query.exec())
        return LocalStore::Outcome::Done;
    const LocalStore::Outcome outcome = LocalStore::outcomeOf(query.lastError());
    if (outcome != LocalStore::Outcome::Busy)
        qCWarning(lcStore).noquote() << query.lastError().text();
    return outcome;
}

LocalStore::Snapshot snapshotOf(const QSqlQuery &q)
{
    // Reads by position: column 0 is the time, 1 to 6 fill Counters in the order its fields are
    // declared. SnapshotColumns, the bound values of the insert and that struct must keep the same
    // order.
    LocalStore::Snapshot s;
    s.takenAt = fromStored(q.value(0));
    s.counters = {q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toLongLong(),
                  q.value(4).toLongLong(), q.value(5).toLongLong(), q.value(6).toLongLong()};
    return s;
}

const QString SnapshotColumns =
    u"taken_at, battles, wins, damage_dealt, frags, xp, survived_battles"_s;

LocalStore::Outcome latestSnapshot(QSqlDatabase &db, const QString &region, qint64 accountId,
                                   std::optional<LocalStore::Snapshot> &latest)
{
    QSqlQuery q(db);
    q.prepare(u"SELECT %1 FROM snapshots WHERE region = ? AND account_id = ?"
              " ORDER BY taken_at DESC, rowid DESC LIMIT 1"_s.arg(SnapshotColumns));
    q.addBindValue(text(region));
    q.addBindValue(accountId);
    const LocalStore::Outcome outcome = run(q);
    latest.reset();
    if (outcome == LocalStore::Outcome::Done && q.next())
        latest = snapshotOf(q);
    return outcome;
}

LocalStore::Outcome insertSnapshot(QSqlDatabase &db, const QString &region, qint64 accountId,
                                   const LocalStore::Counters &counters, const QDateTime &takenAt)
{
    QSqlQuery q(db);
    q.prepare(u"INSERT INTO snapshots (region, account_id, %1)"
              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s.arg(SnapshotColumns));
    for (const QVariant &v :
         {text(region), QVariant(accountId), QVariant(takenAt.toMSecsSinceEpoch()),
          QVariant(counters.battles), QVariant(counters.wins), QVariant(counters.damageDealt),
          QVariant(counters.frags), QVariant(counters.xp), QVariant(counters.survivedBattles)})
        q.addBindValue(v);
    return run(q);
}

LocalStore::Outcome readFavourites(QSqlDatabase &db, QList<LocalStore::Favourite> &list)
{
    list.clear();
    QSqlQuery q(db);
    q.prepare(u"SELECT kind, region, item_key, title, detail, added_at FROM favourites"_s);
    const LocalStore::Outcome outcome = run(q);
    if (outcome != LocalStore::Outcome::Done)
        return outcome;
    while (q.next())
        list.append(LocalStore::Favourite{q.value(0).toString(), q.value(1).toString(),
                                          q.value(2).toString(), q.value(3).toString(),
                                          q.value(4).toString(), fromStored(q.value(5))});
    sortFavourites(list);
    return outcome;
}

} // namespace

// What the opening found, handed to the store's thread.
struct LocalStore::Opened
{
    State state = State::Off;
    int version = 0;
    QString error;
    Problem problem = Problem::None;
    int problemVersion = 0;
    QString setAside;
    QList<Favourite> favourites;
};

// The worker thread and its connection. Work waits in a queue; the first piece
// that finds the file locked holds the queue (telling every waiting piece it
// is busy) and is tried again after the retry interval.
class StoreWorker : public QObject
{
public:
    using Outcome = LocalStore::Outcome;

    struct Job
    {
        bool opening = false;
        bool write = false;
        std::function<Outcome(QSqlDatabase &)> work;
        std::function<void(Outcome)> report;
        bool toldBusy = false;
    };

    explicit StoreWorker(QString file) : m_file(std::move(file)), m_connection(nextConnectionName())
    {
        m_thread.setObjectName(u"ironvale-store"_s);
        moveToThread(&m_thread);
        m_thread.start();
    }

    void add(Job job)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_queue.push_back(std::move(job));
        }
        QMetaObject::invokeMethod(this, [this] { process(); }, Qt::QueuedConnection);
    }

    void waitUntilIdle()
    {
        QMutexLocker lock(&m_mutex);
        while (!m_queue.empty() && !m_waiting)
            m_idle.wait(&m_mutex);
    }

    // On the calling thread: the last try of what waits, then the end.
    void stop()
    {
        QMetaObject::invokeMethod(this, [this] { finish(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    void setRetryInterval(int ms) { m_retryMs = ms; }

    Outcome open(LocalStore::Opened &out);

private:
    void process()
    {
        for (;;) {
            Job *job = nullptr;
            {
                QMutexLocker lock(&m_mutex);
                if (m_queue.empty() || m_waiting) {
                    m_idle.wakeAll();
                    return;
                }
                job = &m_queue.front(); // stays in place while others are added behind it
            }
            const Outcome outcome = execute(*job);
            if (outcome == Outcome::Busy) {
                holdQueue();
                return;
            }
            // Told before it leaves the queue: once the queue is empty, every
            // answer is on its way (waitUntilIdle()).
            if (job->report)
                job->report(outcome);
            {
                QMutexLocker lock(&m_mutex);
                m_queue.pop_front();
            }
        }
    }

    void holdQueue()
    {
        QList<std::function<void(Outcome)>> tell;
        {
            QMutexLocker lock(&m_mutex);
            m_waiting = true;
            for (Job &job : m_queue) {
                if (!job.toldBusy && job.report)
                    tell.append(job.report);
                job.toldBusy = true;
            }
            m_idle.wakeAll();
        }
        if (!tell.isEmpty())
            qCInfo(lcStore).noquote()
                << u"The local database is locked by another program; trying again"_s;
        for (const auto &report : tell)
            report(Outcome::Busy);
        if (!m_timer) {
            m_timer = new QTimer(this);
            m_timer->setSingleShot(true);
            connect(m_timer, &QTimer::timeout, this, [this] {
                {
                    QMutexLocker lock(&m_mutex);
                    m_waiting = false;
                }
                process();
            });
        }
        m_timer->start(m_retryMs.load());
    }

    Outcome execute(Job &job)
    {
        if (job.opening)
            return job.work(m_db);
        if (!m_db.isOpen())
            return Outcome::Failed;
        if (!job.write)
            return job.work(m_db);
        if (!m_db.transaction())
            return failed(m_db.lastError());
        Outcome outcome = job.work(m_db);
        if (outcome == Outcome::Done && !m_db.commit())
            outcome = failed(m_db.lastError());
        if (outcome != Outcome::Done)
            m_db.rollback();
        return outcome;
    }

    static Outcome failed(const QSqlError &error)
    {
        const Outcome outcome = LocalStore::outcomeOf(error);
        if (outcome != Outcome::Busy)
            qCWarning(lcStore).noquote() << error.text();
        return outcome;
    }

    void finish()
    {
        delete m_timer;
        m_timer = nullptr;
        {
            QMutexLocker lock(&m_mutex);
            m_waiting = false;
        }
        // One more try for what waited for a lock; what still waits is lost.
        process();
        delete m_timer; // the retry that try may have asked for
        m_timer = nullptr;
        std::size_t left = 0;
        {
            QMutexLocker lock(&m_mutex);
            left = std::count_if(m_queue.cbegin(), m_queue.cend(), [](const Job &j) { return j.write; });
            m_queue.clear();
            m_waiting = false;
            m_idle.wakeAll();
        }
        if (left > 0)
            qCWarning(lcStore).noquote()
                << u"The local database stayed locked; writes not stored: %1"_s.arg(left);
        closeConnection();
    }

    void closeConnection()
    {
        if (m_db.isValid())
            m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }

    bool connect_(QString *error);
    Outcome check(QString *error, bool *damaged, int *version);
    Outcome migrate(int *version, QString *error);
    QString setAside();

    const QString m_file;
    const QString m_connection;
    QSqlDatabase m_db;
    QThread m_thread;
    QTimer *m_timer = nullptr;
    std::atomic<int> m_retryMs{1000};
    QMutex m_mutex;
    QWaitCondition m_idle;
    std::deque<Job> m_queue;
    bool m_waiting = false;
};

bool StoreWorker::connect_(QString *error)
{
    if (!QSqlDatabase::contains(m_connection)) {
        m_db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
        m_db.setDatabaseName(m_file);
        // A locked file answers within a moment; the queue waits, not the thread.
        m_db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=100"_s);
    }
    if (m_db.isOpen())
        return true;
    if (m_db.open())
        return true;
    *error = m_db.lastError().text();
    return false;
}

// Whether the open file is whole, and its version.
StoreWorker::Outcome StoreWorker::check(QString *error, bool *damaged, int *version)
{
    QSqlQuery query(m_db);
    const auto refused = [&](const QString &what) {
        const QSqlError e = query.lastError();
        if (LocalStore::outcomeOf(e) == Outcome::Busy)
            return Outcome::Busy;
        // SQLITE_CORRUPT and SQLITE_NOTADB; any other error (a disk that
        // fails, no right to read) leaves the file as it is.
        bool ok = false;
        const int code = e.nativeErrorCode().toInt(&ok) & 0xff;
        *damaged = ok && (code == 11 || code == 26);
        *error = u"%1: %2"_s.arg(what, e.text());
        return Outcome::Failed;
    };
    // A file that is no database fails here, on its first read.
    if (!query.exec(u"PRAGMA user_version"_s) || !query.next())
        return refused(u"unreadable"_s);
    *version = query.value(0).toInt();
    query.finish();
    if (*version > LocalStore::SchemaVersion)
        return Outcome::Done;
    if (!query.exec(u"PRAGMA quick_check"_s))
        return refused(u"the check failed"_s);
    QStringList faults;
    while (query.next()) {
        const QString line = query.value(0).toString();
        if (line != u"ok"_s)
            faults.append(line);
    }
    query.finish();
    if (!faults.isEmpty()) {
        *damaged = true;
        *error = u"damaged: %1"_s.arg(faults.first());
        return Outcome::Failed;
    }
    if (*version <= 0)
        return Outcome::Done;
    if (!query.exec(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s))
        return refused(u"no table list"_s);
    QStringList tables;
    while (query.next())
        tables.append(query.value(0).toString());
    query.finish();
    for (const QString &table : tablesOfVersion().at(*version - 1)) {
        if (!tables.contains(table)) {
            *damaged = true;
            *error = u"the table %1 is missing"_s.arg(table);
            return Outcome::Failed;
        }
    }
    return Outcome::Done;
}

StoreWorker::Outcome StoreWorker::migrate(int *version, QString *error)
{
    const QList<QStringList> &steps = migrations();
    while (*version < LocalStore::SchemaVersion) {
        // One step and its version number in one transaction: a step is there
        // whole or not at all.
        if (!m_db.transaction()) {
            *error = m_db.lastError().text();
            return LocalStore::outcomeOf(m_db.lastError());
        }
        QSqlQuery query(m_db);
        QSqlError fault;
        for (const QString &statement : steps.at(*version)) {
            if (!query.exec(statement)) {
                fault = query.lastError();
                *error = u"schema step %1: %2"_s.arg(*version + 1).arg(fault.text());
                break;
            }
        }
        if (!fault.isValid() && !query.exec(u"PRAGMA user_version = %1"_s.arg(*version + 1))) {
            fault = query.lastError();
            *error = fault.text();
        }
        query.finish();
        if (!fault.isValid() && !m_db.commit()) {
            fault = m_db.lastError();
            *error = fault.text();
        }
        if (fault.isValid()) {
            m_db.rollback();
            return LocalStore::outcomeOf(fault);
        }
        ++*version;
    }
    return Outcome::Done;
}

// Moves the damaged file (with its journal) or folder out of the way.
QString StoreWorker::setAside()
{
    const QString base = u"%1.damaged-%2"_s.arg(m_file, QDate::currentDate().toString(Qt::ISODate));
    QString target = base;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = u"%1-%2"_s.arg(base).arg(n);
    if (!QDir().rename(m_file, target))
        return {};
    const QString journal = m_file + u"-journal"_s;
    if (QFileInfo::exists(journal))
        QDir().rename(journal, target + u"-journal"_s);
    return target;
}

StoreWorker::Outcome StoreWorker::open(LocalStore::Opened &out)
{
    using State = LocalStore::State;
    out = {};
    if (m_file.isEmpty()) {
        out.error = u"no database file"_s;
        return Outcome::Failed;
    }
    if (!QSqlDatabase::isDriverAvailable(u"QSQLITE"_s)) {
        out.error = u"the SQLite driver of Qt SQL is missing"_s;
        return Outcome::Failed;
    }
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool damaged = QFileInfo(m_file).isDir();
        QString error = damaged ? u"a folder is in its place"_s : QString();
        int version = 0;
        if (!damaged) {
            if (!connect_(&error)) {
                out.error = error;
                return LocalStore::outcomeOf(m_db.lastError()) == Outcome::Busy ? Outcome::Busy
                                                                                 : Outcome::Failed;
            }
            const Outcome checked = check(&error, &damaged, &version);
            if (checked == Outcome::Busy)
                return Outcome::Busy;
            if (checked == Outcome::Failed && !damaged) {
                out.error = error;
                return Outcome::Failed;
            }
        }
        if (damaged) {
            closeConnection();
            const QString moved = attempt == 0 ? setAside() : QString();
            if (moved.isEmpty()) {
                out.error = u"%1 is damaged (%2) and can not be moved aside"_s.arg(m_file, error);
                return Outcome::Failed;
            }
            qCWarning(lcStore).noquote()
                << u"%1 is damaged (%2): moved to %3, a new one is started"_s.arg(m_file, error, moved);
            out.problem = LocalStore::Problem::Replaced;
            out.setAside = moved;
            continue;
        }
        out.version = version;
        if (version > LocalStore::SchemaVersion) {
            out.error = u"%1 was written by a newer version (schema %2)"_s.arg(m_file).arg(version);
            out.problem = LocalStore::Problem::Newer;
            out.problemVersion = version;
            closeConnection();
            return Outcome::Failed;
        }
        QSqlQuery(m_db).exec(u"PRAGMA foreign_keys = ON"_s);
        const Outcome migrated = migrate(&out.version, &out.error);
        if (migrated != Outcome::Done)
            return migrated;
        const Outcome read = readFavourites(m_db, out.favourites);
        if (read != Outcome::Done)
            return read;
        out.state = State::Open;
        return Outcome::Done;
    }
    return Outcome::Failed;
}

// ---- LocalStore --------------------------------------------------------------

LocalStore::LocalStore(const QString &file, QObject *parent)
    : QObject(parent), m_file(file), m_worker(std::make_unique<StoreWorker>(file))
{
    auto opened = std::make_shared<Opened>();
    post(Kind::Open, [this, opened](QSqlDatabase &) { return m_worker->open(*opened); },
         [this, opened](Outcome outcome) {
             if (outcome == Outcome::Busy)
                 return;
             deliver([this, found = *opened] { takeOpening(found); });
         });
}

LocalStore::~LocalStore()
{
    m_worker->stop();
}

void LocalStore::takeOpening(const Opened &opened)
{
    m_version = opened.version;
    m_error = opened.error;
    m_problem = opened.problem;
    m_problemVersion = opened.problemVersion;
    m_setAside = opened.setAside;
    m_state = opened.state;
    if (m_state != State::Open)
        qCWarning(lcStore).noquote() << u"The local database is not used: %1"_s.arg(m_error);
    m_favourites = opened.favourites;
    m_favouritesReady = m_state == State::Open;
    emit stateChanged();
    if (m_problem != Problem::None)
        emit problemFound();
    emit favouritesChanged();
}

void LocalStore::post(Kind kind, std::function<Outcome(QSqlDatabase &)> work,
                      std::function<void(Outcome)> report)
{
    m_worker->add({kind == Kind::Open, kind == Kind::Write, std::move(work), std::move(report)});
}

void LocalStore::deliver(std::function<void()> call)
{
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void LocalStore::setRetryInterval(int ms)
{
    m_worker->setRetryInterval(ms);
}

void LocalStore::waitForWrites()
{
    m_worker->waitUntilIdle();
}

LocalStore::Outcome LocalStore::outcomeOf(const QSqlError &error)
{
    // SQLITE_BUSY and SQLITE_LOCKED, with their extended codes.
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == 5 || code == 6) ? Outcome::Busy : Outcome::Failed;
}

// ---- History -----------------------------------------------------------------

void LocalStore::addSnapshotIfChanged(const QString &region, qint64 accountId,
                                      const Counters &counters, const QDateTime &takenAt,
                                      QObject *context, Reply<bool> done)
{
    run<bool>(
        true,
        [=](QSqlDatabase &db, bool &stored) {
            std::optional<Snapshot> latest;
            const Outcome read = latestSnapshot(db, region, accountId, latest);
            if (read != Outcome::Done || (latest && latest->counters == counters))
                return read;
            const Outcome written = insertSnapshot(db, region, accountId, counters, takenAt);
            stored = written == Outcome::Done;
            return written;
        },
        context, std::move(done));
}

void LocalStore::addVisit(const QString &region, qint64 accountId, const Counters &counters,
                          const QDateTime &takenAt, QObject *context,
                          Reply<std::optional<Snapshot>> done)
{
    run<std::optional<Snapshot>>(
        true,
        [=](QSqlDatabase &db, std::optional<Snapshot> &latest) {
            const Outcome read = latestSnapshot(db, region, accountId, latest);
            if (read != Outcome::Done || (latest && latest->counters == counters))
                return read;
            return insertSnapshot(db, region, accountId, counters, takenAt);
        },
        context, std::move(done));
}

void LocalStore::snapshots(const QString &region, qint64 accountId, QObject *context,
                           Reply<QList<Snapshot>> done)
{
    run<QList<Snapshot>>(
        false,
        [=](QSqlDatabase &db, QList<Snapshot> &list) {
            QSqlQuery q(db);
            q.prepare(u"SELECT %1 FROM snapshots WHERE region = ? AND account_id = ?"
                      " ORDER BY taken_at, rowid"_s.arg(SnapshotColumns));
            q.addBindValue(text(region));
            q.addBindValue(accountId);
            const Outcome outcome = ::run(q);
            while (outcome == Outcome::Done && q.next())
                list.append(snapshotOf(q));
            return outcome;
        },
        context, std::move(done));
}

// ---- Favourites --------------------------------------------------------------

bool LocalStore::isFavourite(const QString &kind, const QString &region, const QString &key) const
{
    return std::any_of(m_favourites.cbegin(), m_favourites.cend(), [&](const Favourite &f) {
        return f.kind == kind && f.region == region && f.key == key;
    });
}

void LocalStore::writeFavourites(std::function<Outcome(QSqlDatabase &)> work)
{
    // A write the database refused leaves the list as the file has it.
    post(Kind::Write, std::move(work), [this](Outcome outcome) {
        if (outcome == Outcome::Failed)
            deliver([this] { reloadFavourites(); });
    });
}

void LocalStore::reloadFavourites()
{
    run<QList<Favourite>>(false, readFavourites, this, [this](const Answer<QList<Favourite>> &a) {
        if (!a.done())
            return;
        m_favourites = a.value;
        emit favouritesChanged();
    });
}

bool LocalStore::addFavourite(const Favourite &favourite)
{
    if (!m_favouritesReady)
        return false;
    Favourite stored = favourite;
    if (!stored.addedAt.isValid())
        stored.addedAt = QDateTime::currentDateTimeUtc();
    auto same = std::find_if(m_favourites.begin(), m_favourites.end(), [&](const Favourite &f) {
        return f.kind == favourite.kind && f.region == favourite.region && f.key == favourite.key;
    });
    if (same != m_favourites.end()) {
        same->title = favourite.title;
        same->detail = favourite.detail;
    } else {
        m_favourites.append(stored);
    }
    sortFavourites(m_favourites);
    writeFavourites([stored](QSqlDatabase &db) {
        QSqlQuery q(db);
        q.prepare(u"INSERT INTO favourites (kind, region, item_key, title, detail, added_at)"
                  " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (kind, region, item_key)"
                  " DO UPDATE SET title = excluded.title, detail = excluded.detail"_s);
        for (const QVariant &v : {text(stored.kind), text(stored.region), text(stored.key),
                                  text(stored.title), text(stored.detail),
                                  QVariant(stored.addedAt.toMSecsSinceEpoch())})
            q.addBindValue(v);
        return ::run(q);
    });
    emit favouritesChanged();
    return true;
}

bool LocalStore::removeFavourite(const QString &kind, const QString &region, const QString &key)
{
    if (!m_favouritesReady)
        return false;
    m_favourites.removeIf([&](const Favourite &f) {
        return f.kind == kind && f.region == region && f.key == key;
    });
    writeFavourites([=](QSqlDatabase &db) {
        QSqlQuery q(db);
        q.prepare(u"DELETE FROM favourites WHERE kind = ? AND region = ? AND item_key = ?"_s);
        bindItem(q, kind, region, key);
        return ::run(q);
    });
    emit favouritesChanged();
    return true;
}

// ---- Stored records ----------------------------------------------------------

void LocalStore::saveRecord(const QString &kind, const QString &region, const QString &key,
                            const QJsonObject &data, const QDateTime &fetchedAt)
{
    const QString json = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
    post(Kind::Write,
         [=](QSqlDatabase &db) {
             QSqlQuery q(db);
             q.prepare(u"INSERT OR REPLACE INTO records (kind, region, item_key, data, fetched_at)"
                       " VALUES (?, ?, ?, ?, ?)"_s);
             bindItem(q, kind, region, key);
             q.addBindValue(json);
             q.addBindValue(fetchedAt.toMSecsSinceEpoch());
             return ::run(q);
         },
         {});
}

std::optional<QJsonObject> LocalStore::recordData(const QByteArray &stored)
{
    const QJsonDocument document = QJsonDocument::fromJson(stored);
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

void LocalStore::record(const QString &kind, const QString &region, const QString &key,
                        QObject *context, Reply<std::optional<Record>> done)
{
    run<std::optional<Record>>(
        false,
        [=](QSqlDatabase &db, std::optional<Record> &found) {
            QSqlQuery q(db);
            q.prepare(u"SELECT data, fetched_at FROM records"
                      " WHERE kind = ? AND region = ? AND item_key = ?"_s);
            bindItem(q, kind, region, key);
            const Outcome outcome = ::run(q);
            if (outcome == Outcome::Done && q.next()) {
                if (const auto data = recordData(q.value(0).toString().toUtf8()))
                    found = Record{*data, fromStored(q.value(1))};
            }
            return outcome;
        },
        context, std::move(done));
}

// ---- Feed items --------------------------------------------------------------

void LocalStore::setFeedItems(const QString &feed, const QStringList &items, QObject *context,
                              Reply<bool> done)
{
    const QStringList kept = items.mid(0, MaxFeedItems);
    run<bool>(
        true,
        [=](QSqlDatabase &db, bool &stored) {
            QSqlQuery q(db);
            q.prepare(u"UPDATE feed_items SET present = 0 WHERE feed = ?"_s);
            q.addBindValue(text(feed));
            Outcome outcome = ::run(q);
            q.prepare(u"INSERT INTO feed_items (feed, item_key, present) VALUES (?, ?, 1)"
                      " ON CONFLICT (feed, item_key) DO UPDATE SET present = 1"_s);
            for (qsizetype i = 0; outcome == Outcome::Done && i < kept.size(); ++i) {
                q.addBindValue(text(feed));
                q.addBindValue(text(kept.at(i)));
                outcome = ::run(q);
            }
            if (outcome != Outcome::Done)
                return outcome;
            q.prepare(u"DELETE FROM feed_items WHERE feed = ? AND present = 0"_s);
            q.addBindValue(text(feed));
            outcome = ::run(q);
            stored = outcome == Outcome::Done;
            return outcome;
        },
        context, std::move(done));
}

void LocalStore::markFeedItemRead(const QString &feed, const QString &item, QObject *context,
                                  Reply<bool> done)
{
    const qint64 at = QDateTime::currentMSecsSinceEpoch();
    run<bool>(
        true,
        [=](QSqlDatabase &db, bool &stored) {
            QSqlQuery q(db);
            q.prepare(u"INSERT INTO feed_items (feed, item_key, read_at) VALUES (?, ?, ?)"
                      " ON CONFLICT (feed, item_key) DO UPDATE SET read_at = excluded.read_at"_s);
            q.addBindValue(text(feed));
            q.addBindValue(text(item));
            q.addBindValue(at);
            const Outcome outcome = ::run(q);
            stored = outcome == Outcome::Done;
            return outcome;
        },
        context, std::move(done));
}

void LocalStore::readFeedItems(const QString &feed, QObject *context, Reply<QStringList> done)
{
    run<QStringList>(
        false,
        [=](QSqlDatabase &db, QStringList &items) {
            QSqlQuery q(db);
            q.prepare(u"SELECT item_key FROM feed_items WHERE feed = ? AND read_at IS NOT NULL"
                      " ORDER BY item_key"_s);
            q.addBindValue(text(feed));
            const Outcome outcome = ::run(q);
            while (outcome == Outcome::Done && q.next())
                items.append(q.value(0).toString());
            return outcome;
        },
        context, std::move(done));
}

void LocalStore::unreadFeedItems(const QString &feed, QObject *context, Reply<int> done)
{
    run<int>(
        false,
        [=](QSqlDatabase &db, int &unread) {
            QSqlQuery q(db);
            q.prepare(u"SELECT COUNT(*), COUNT(*) - COUNT(read_at) FROM feed_items WHERE feed = ?"_s);
            q.addBindValue(text(feed));
            const Outcome outcome = ::run(q);
            unread = -1;
            if (outcome == Outcome::Done && q.next() && q.value(0).toInt() > 0)
                unread = q.value(1).toInt();
            return outcome;
        },
        context, std::move(done));
}
