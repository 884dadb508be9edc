#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QSqlDatabase;
class QSqlError;
class StoreWorker;

// The program's own database (SQLite through Qt SQL) in the data folder: the
// history snapshots of players' counters, the favourites, the last data of
// every player and clan opened, for offline opening, and which feed items were
// opened.
//
// All database work runs on one worker thread with its own connection, one
// piece of work after the other in the order asked; answers come back on the
// asker's thread through a callback bound to a context object (dropped when
// the context is gone). Nothing here waits for the file: a file another
// program holds locked answers Outcome::Busy at once, and the work is tried
// again until it goes through, when its callback is called again with the
// real answer. Work keeps its order: nothing overtakes a piece that waits.
//
// The schema carries its version (`PRAGMA user_version`) and is brought up to
// date step by step when the file is opened. Every write runs in one
// transaction, so a killed program leaves either the whole write or none of it.
// Regions are kept by their code ("NA", "EU"), never by host and key: nothing
// stored holds an application key.
//
// At opening the file is checked (`PRAGMA quick_check` and the tables of its
// version): a damaged file (or a folder in its place) is moved aside as
// "<name>.damaged-<date>" and a new one started; a file written by a newer
// program is left untouched and the store stays off. Either is told once by
// problem().
class LocalStore : public QObject
{
    Q_OBJECT
public:
    // The version this program writes. 1: snapshots and favourites;
    // 2: favourites gain a detail line, and the stored records;
    // 3: the items of feeds and which of them were opened.
    static constexpr int SchemaVersion = 3;

    // The main counters of a player, as of one answer.
    struct Counters
    {
        qint64 battles = 0;
        qint64 wins = 0;
        qint64 damageDealt = 0;
        qint64 frags = 0;
        qint64 xp = 0;
        qint64 survivedBattles = 0;
        bool operator==(const Counters &) const = default;
    };

    struct Snapshot
    {
        QDateTime takenAt; // UTC, to the millisecond
        Counters counters;
    };

    // What can be starred.
    static inline const QString Player = QStringLiteral("player");
    static inline const QString Clan = QStringLiteral("clan");
    static inline const QString Vehicle = QStringLiteral("vehicle");

    struct Favourite
    {
        QString kind;   // Player, Clan or Vehicle
        QString region; // region code; empty for vehicles
        QString key;    // account id, clan id or tank id, in decimal
        QString title;  // what the list shows
        QString detail; // a second line (clan tag, vehicle tier and nation)
        QDateTime addedAt;
        bool operator==(const Favourite &) const = default;
    };

    struct Record
    {
        QJsonObject data;
        QDateTime fetchedAt;
    };

    enum class State {
        Opening, // the first opening has not gone through yet (or waits for a lock)
        Open,
        Off,     // no file, no driver, or a file of a newer program
    };

    // How one piece of work went.
    enum class Outcome {
        Done,
        Busy,   // the file is locked by another connection: tried again later
        Failed, // the store is off, or the database refused it
    };

    template <class T>
    struct Answer
    {
        Outcome outcome = Outcome::Failed;
        T value{};
        bool done() const { return outcome == Outcome::Done; }
    };
    template <class T>
    using Reply = std::function<void(const Answer<T> &)>;

    // What opening found, for one message to the user.
    enum class Problem {
        None,
        Replaced, // a damaged file was moved aside and a new one started
        Newer,    // a file of a newer schema (problemVersion()) keeps the store off
    };

    // `file` is created (with its folder) when missing. The opening runs on
    // the worker; state() says when it went through.
    explicit LocalStore(const QString &file, QObject *parent = nullptr);
    // Finishes the work asked (what waits for a lock is given up, and logged).
    ~LocalStore() override;

    State state() const { return m_state; }
    bool isOpen() const { return m_state == State::Open; }
    QString fileName() const { return m_file; }
    QString errorString() const { return m_error; }
    // The file's schema version as found after opening (SchemaVersion once migrated).
    int schemaVersion() const { return m_version; }
    Problem problem() const { return m_problem; }
    int problemVersion() const { return m_problemVersion; }
    // Where a damaged file was moved (Problem::Replaced).
    QString setAsideFile() const { return m_setAside; }

    // How long a locked file is left before the waiting work is tried again.
    void setRetryInterval(int ms);
    // Returns once every piece of work asked so far went through, failed, or
    // waits for a lock, its answer posted to the asker's thread (where the
    // event loop delivers it). For the way out and for tests.
    void waitForWrites();

    // ---- History ----
    // Stores a snapshot only when `counters` differ from the latest one stored
    // for the account; answers true when one was stored.
    void addSnapshotIfChanged(const QString &region, qint64 accountId, const Counters &counters,
                              const QDateTime &takenAt, QObject *context = nullptr,
                              Reply<bool> done = {});
    // A visit of a profile, in one transaction: answers the latest snapshot
    // stored before (none on a first visit) and stores `counters` when they differ.
    void addVisit(const QString &region, qint64 accountId, const Counters &counters,
                  const QDateTime &takenAt, QObject *context,
                  Reply<std::optional<Snapshot>> done);
    // Oldest first.
    void snapshots(const QString &region, qint64 accountId, QObject *context,
                   Reply<QList<Snapshot>> done);

    // ---- Favourites ----
    // Kept in memory once read at opening, so a star asks without waiting; a
    // change shows at once and goes to the file behind. Until they are read
    // (favouritesReady()), there are none and a change is refused (false).
    bool favouritesReady() const { return m_favouritesReady; }
    // Starring again replaces title and detail and keeps the date.
    bool addFavourite(const Favourite &favourite);
    bool removeFavourite(const QString &kind, const QString &region, const QString &key);
    bool isFavourite(const QString &kind, const QString &region, const QString &key) const;
    // Players, then clans, then vehicles; each by title.
    QList<Favourite> favourites() const { return m_favourites; }

    // ---- Stored records ----
    // The last data of an opened player or clan (kind Player or Clan).
    void saveRecord(const QString &kind, const QString &region, const QString &key,
                    const QJsonObject &data, const QDateTime &fetchedAt);
    void record(const QString &kind, const QString &region, const QString &key, QObject *context,
                Reply<std::optional<Record>> done);
    // A stored record's data column as read back: an object, or none.
    static std::optional<QJsonObject> recordData(const QByteArray &stored);

    // ---- Work of one's own ----
    // `work` runs on the worker's connection (inside a transaction when
    // `write`), fills its value and says how it went (outcomeOf() of a failed
    // query); `done` gets the answer on `context`'s thread. A table of its own
    // is a step in the schema's migrations plus work like this.
    template <class T>
    void run(bool write, std::function<Outcome(QSqlDatabase &, T &)> work, QObject *context,
             Reply<T> done)
    {
        auto value = std::make_shared<T>();
        post(write ? Kind::Write : Kind::Read,
             [work = std::move(work), value](QSqlDatabase &db) {
                 *value = T{};
                 return work(db, *value);
             },
             [this, guard = QPointer<QObject>(context), bound = context != nullptr,
              done = std::move(done), value](Outcome outcome) {
                 if (!done)
                     return;
                 const Answer<T> answer{outcome, outcome == Outcome::Done ? *value : T{}};
                 deliver([guard, bound, done, answer] {
                     if (!bound || guard)
                         done(answer);
                 });
             });
    }
    // Busy for a locked file, Failed for every other error.
    static Outcome outcomeOf(const QSqlError &error);

    // ---- Feed items ----
    // By feed address and item key (guid, id or link): the items a feed holds
    // as last read (at most MaxFeedItems; gone ones are forgotten, the open
    // marks of the others kept), an item opened, and what is known. Work keeps
    // its order, so a read asked after a write answers what the write left.
    static constexpr int MaxFeedItems = 2000;
    void setFeedItems(const QString &feed, const QStringList &items, QObject *context = nullptr,
                      Reply<bool> done = {});
    void markFeedItemRead(const QString &feed, const QString &item, QObject *context = nullptr,
                          Reply<bool> done = {});
    // The keys of the feed's items opened.
    void readFeedItems(const QString &feed, QObject *context, Reply<QStringList> done);
    // Items of the feed's last reading not opened since; -1 when it was never read.
    void unreadFeedItems(const QString &feed, QObject *context, Reply<int> done);

signals:
    void favouritesChanged();
    void stateChanged();
    // Opening found a Problem (once).
    void problemFound();

private:
    friend class StoreWorker;
    struct Opened;
    enum class Kind { Open, Read, Write };
    void post(Kind kind, std::function<Outcome(QSqlDatabase &)> work,
              std::function<void(Outcome)> report);
    // Calls `call` on this object's thread.
    void deliver(std::function<void()> call);
    void takeOpening(const Opened &opened);
    void reloadFavourites();
    void writeFavourites(std::function<Outcome(QSqlDatabase &)> work);

    QString m_file;
    QString m_error;
    int m_version = 0;
    State m_state = State::Opening;
    Problem m_problem = Problem::None;
    int m_problemVersion = 0;
    QString m_setAside;
    bool m_favouritesReady = false;
    QList<Favourite> m_favourites;
    std::unique_ptr<StoreWorker> m_worker;
};
