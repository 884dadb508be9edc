#pragma once

#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

// One JSON document per "*.dat" file in the app's own data folder.
// Files are CBOR so every JSON kind (objects, arrays, strings, numbers, booleans
// and null) comes back as it went in. Writes are atomic and run on a worker
// thread; reads, removals and purges run on the caller's (main) thread.
class DataCache
{
public:
    // Cache file names shared by several screens.
    static inline const QString Hullbook = QStringLiteral("hullbook.dat");
    static inline const QString Guides = QStringLiteral("guides.dat");
    static inline const QString Achievements = QStringLiteral("achiev.dat");
    static inline const QString Forum = QStringLiteral("forum.dat");
    static inline const QString News = QStringLiteral("news.dat");
    // "<vehicle id>top.dat"; "<vehicle id>top_<language>.dat" for a language
    // other than English (the record's module names are in its language).
    static QString vehicleFile(const QString &vehicleId, const QString &language = {});

    enum class ReadStatus { Ok, NoFile, Invalid };
    struct ReadResult
    {
        ReadStatus status = ReadStatus::NoFile;
        QJsonValue document = QJsonValue(QJsonValue::Undefined); // unless status is Ok
        bool ok() const { return status == ReadStatus::Ok; }
    };

    // Empty directory: QStandardPaths::AppDataLocation (created on demand).
    explicit DataCache(const QString &directory = {});
    ~DataCache(); // waits for pending writes

    QString directory() const;
    QString path(const QString &fileName) const; // getLocalFile
    bool exists(const QString &fileName) const;

    // Archives and writes atomically on a worker thread; returns at once.
    // `written` (optional) runs on `context`'s thread once the file is in place (or
    // the write failed), with whether it succeeded.
    void save(const QString &fileName, const QJsonValue &document, QObject *context = nullptr,
              const std::function<void(bool ok)> &written = {});
    // Reads on the calling thread. A corrupt file logs
    // "archivedDataWithRootObject: <error>" and reads as Invalid.
    ReadResult load(const QString &fileName) const;
    void remove(const QString &fileName); // failures ignored
    // Removes every "*.dat" directly in the cache folder; failures ignored.
    void purge();
    // Blocks until every write issued so far has finished (their `written`
    // calls still go through the event loop).
    void waitForWrites();
    // Everything a write promised, done now: waits for the writes, runs their
    // queued `written` calls, and the writes those issue, until none is left.
    // For the way out, when no event loop will deliver them; on the cache's thread.
    void finishWrites();

    // An object that lives exactly as long as the cache: the context of a
    // request whose answer goes only into the cache (it outlives the screen
    // that asked), so that an answer arriving after the cache is gone is dropped.
    QObject *lifetime() const { return m_relay.get(); }

    // The encodings, exposed for the benchmark and tests.
    static QByteArray encode(const QJsonValue &document);
    static std::optional<QJsonValue> decode(const QByteArray &bytes, QString *error = nullptr);
    // A plain file name: no folder separators, not "." or "..", no NUL. Names
    // built from outside data (vehicle identifiers) never reach another folder.
    static bool isSafeFileName(const QString &fileName);

private:
    QString m_directory;
    QThreadPool m_writers;            // dedicated, so waitForWrites waits for our work only
    std::unique_ptr<QObject> m_relay; // lives on the cache's thread; carries `written` calls
    quint64 m_issued = 0;             // writes issued so far
};
