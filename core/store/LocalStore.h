#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The program's own database (SQLite through Qt SQL) in the data folder: the
// history snapshots of players' counters, the favourites, and the last data of
// every player and clan opened, for offline opening.
//
// The schema carries its version (`PRAGMA user_version`) and is brought up to
// date step by step when the file is opened. Every write runs in one
// transaction, so a killed program leaves either the whole write or none of it.
// Regions are kept by their code ("NA", "EU"), never by host and key: nothing
// stored holds an application key.
//
// A file that cannot be opened, or was written by a newer program, leaves the
// store closed: reads give nothing, writes fail, and the file is left as it is.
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

    // `file` is created (with its folder) when missing.
    explicit LocalStore(const QString &file, QObject *parent = nullptr);
    ~LocalStore() override;

    bool isOpen() const { return m_open; }
    QString fileName() const { return m_file; }
    QString errorString() const { return m_error; }
    // The file's schema version as found after opening (SchemaVersion once migrated).
    int schemaVersion() const { return m_version; }

    // History. Stores a snapshot only when `counters` differ from the latest
    // one stored for the account; true when one was stored.
    bool addSnapshotIfChanged(const QString &region, qint64 accountId, const Counters &counters,
                              const QDateTime &takenAt);
    // Oldest first.
    QList<Snapshot> snapshots(const QString &region, qint64 accountId) const;
    std::optional<Snapshot> latestSnapshot(const QString &region, qint64 accountId) const;

    // Favourites. Starring again replaces title and detail and keeps the date.
    bool addFavourite(const Favourite &favourite);
    bool removeFavourite(const QString &kind, const QString &region, const QString &key);
    bool isFavourite(const QString &kind, const QString &region, const QString &key) const;
    // Players, then clans, then vehicles; each by title.
    QList<Favourite> favourites() const;

    // The last data of an opened player or clan (kind Player or Clan).
    bool saveRecord(const QString &kind, const QString &region, const QString &key,
                    const QJsonObject &data, const QDateTime &fetchedAt);
    std::optional<Record> record(const QString &kind, const QString &region,
                                 const QString &key) const;

    // Feed items, by feed address and item key (guid, id or link). The items a
    // feed holds as last read (at most MaxFeedItems; gone ones are forgotten,
    // the open marks of the others kept), an item opened, and what is known.
    static constexpr int MaxFeedItems = 2000;
    bool setFeedItems(const QString &feed, const QStringList &items);
    bool markFeedItemRead(const QString &feed, const QString &item);
    QStringList readFeedItems(const QString &feed) const;
    // Items of the feed's last reading not opened since; -1 when it was never read.
    int unreadFeedItems(const QString &feed) const;

signals:
    void favouritesChanged();

private:
    bool open();
    bool migrate();
    bool write(const std::function<bool()> &work);

    QString m_file;
    QString m_connection;
    QString m_error;
    int m_version = 0;
    bool m_open = false;
};
