#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

#include <optional>

class DataCache;
class Services;
struct HullbookProgress;

// The vehicle list behind the catalogue: opened from "hullbook.dat" when a
// complete catalogue is stored, otherwise downloaded page by page (100 records
// a page) and stored whole. It owns the download's merged pages and the rules
// of its cache file; what it reads or downloads it hands to the screen through
// its signals, at the moments the screen is to act on them.
//
// Cache rules: a stored vehicle count ("hullbookCount" in the settings) means
// a whole catalogue is in the file. A completed download writes the new file
// atomically first, then removes every other cache file, then stores the
// count, so a kill at any moment leaves a count only beside its file. A count
// whose file is missing, damaged or of another kind is no catalogue: the file
// is removed (where it can be) and the list downloaded again.
class HullbookLoader : public QObject
{
    Q_OBJECT
public:
    // `progress` is the program-wide page counter every catalogue shares.
    HullbookLoader(Services &services, HullbookProgress &progress, QObject *parent = nullptr);

    // Opens the stored catalogue, or asks the server for its total and downloads.
    void checkAndLoad();
    // Requests the page numbered by the page counter, and the next, until complete.
    void Load();
    // A fresh download from the first page; what is stored stays until it completes.
    void Reload();
    // Writes the file, then purges the other caches, then stores the count.
    void saveData(const QJsonObject &document);
    // Opens the stored catalogue if there is a readable one.
    void loadLocalData();
    // The purge: every cache file, and the page counter back to 0.
    void removeOldDatFiles();
    QString getLocalFile() const;

    // Every member of both; the accumulated one wins a name both have.
    static QJsonObject mergeDictionaries(const QJsonObject &page, const QJsonObject &accumulated);
    // Whether a document read from the cache holds at least one vehicle record.
    static bool holdsVehicles(const QJsonValue &document);

    // The vehicle total the server reported during the current download.
    qint64 hullbookCount() const { return m_hullbookCount; }
    // The pages merged so far; empty once a download completes.
    QJsonObject hullbookPagesData() const { return m_hullbookPagesData; }
    HullbookProgress &progress() const { return m_progress; }

signals:
    // A page is about to be requested (the screen clears its search state).
    void pageRequested();
    // The stored catalogue was read (the screen shows it and clears its search state).
    void storedCatalogueOpened(const QJsonValue &document);
    // Nothing is stored to show.
    void nothingStored();
    // Every page has arrived: the whole list, before it is written.
    void downloadCompleted(const QJsonObject &document);
    // The count check or a page failed; what is stored (if anything) was opened.
    void failed(const QString &error);

private:
    void onCountCheck(const QJsonValue &document);
    void onPage(int page, const QJsonValue &document);
    void loadFailed(const QString &error);
    // Stores the merged pages when they hold every vehicle announced; fails otherwise.
    void completeDownload(const QJsonValue &meta);
    // The download's pages and page counter go: the next one starts at the first page.
    void forgetDownload();
    // A download whose pages make no whole list fails and is forgotten.
    void abandonDownload(const QString &error);
    // Why a meta.total is no vehicle count.
    static QString noCount(const QJsonValue &total);
    // Shows the stored catalogue; false when there is none or it is unreadable
    // (an unreadable file is removed).
    bool openStoredCatalogue();
    // Every cache file but `kept`.
    static void removeCacheFilesBut(DataCache &cache, const QString &kept);
    QString localizedText(const QString &key) const;

    Services &m_services;
    HullbookProgress &m_progress;
    qint64 m_hullbookCount = 0;
    QJsonObject m_hullbookPagesData;
    int m_pagesMerged = 0; // pages 1..m_pagesMerged of the download are in m_hullbookPagesData
    std::optional<qint64> m_announcedTotal; // the total every page of the download announced
};
