// The catalogue's vehicle list: the paged download and its cache file.
#include "HullbookLoader.h"

#include "CatalogueLog.h"
#include "HullbookProgress.h"

#include "cache/DataCache.h"
#include "json/Json.h"
#include "services/HttpClient.h"
#include "services/ProgressOverlay.h"
#include "services/Services.h"
#include "services/UserDefaults.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {
constexpr int PageSize = HullbookProgress::PageSize;
}

HullbookLoader::HullbookLoader(Services &services, HullbookProgress &progress, QObject *parent)
    : QObject(parent), m_services(services), m_progress(progress)
{
}

QString HullbookLoader::localizedText(const QString &key) const
{
    return m_services.localizedText(key);
}

// --- Opening -----------------------------------------------------------------

void HullbookLoader::checkAndLoad()
{
    Services &s = m_services;
    if (s.defaults.integerForKey(UserDefaults::HullbookCount) != 0) {
        if (openStoredCatalogue())
            return;
        // A count whose file is missing or unreadable is no catalogue: it is
        // forgotten and the list downloaded again.
        qCInfo(lcCatalogue).noquote() << u"no readable catalogue for the stored count: downloading it"_s;
        s.defaults.removeObjectForKey(UserDefaults::HullbookCount);
        s.defaults.synchronize();
    }
    s.overlay.show(localizedText(u"Prepearing..."_s));
    s.http.send(
        s.gameApi().vehicles(1, 1, false), this,
        [this](const QJsonValue &document) { onCountCheck(document); },
        [this](const HttpError &error) { loadFailed(error.message); });
}

void HullbookLoader::onCountCheck(const QJsonValue &document)
{
    if (!document.isObject()) {
        loadLocalData();
        return;
    }
    if (document.toObject().value(u"status"_s) == u"error"_s) {
        // The server refused the question: its reason, and nothing else changes.
        const QString message = Json::text(Json::at(document, u"error"_s, u"message"_s));
        loadFailed(message.isEmpty() ? u"the server refused the vehicle total"_s : message);
        return;
    }
    const QJsonValue total = Json::at(document, u"meta"_s, u"total"_s);
    const std::optional<qint64> count =
        Json::isPresent(total) ? HullbookProgress::saneTotal(total) : std::optional<qint64>(0);
    if (!count) {
        loadFailed(noCount(total));
        return;
    }
    if (*count == m_services.defaults.integerForKey(UserDefaults::HullbookCount))
        loadLocalData();
    else
        Load();
}

void HullbookLoader::loadFailed(const QString &error)
{
    qCInfo(lcCatalogue).noquote() << u"aaa Error: "_s + error;
    loadLocalData();
    emit failed(error);
}

// --- Download ------------------------------------------------------------------

void HullbookLoader::Load()
{
    Services &s = m_services;
    HullbookProgress &p = m_progress;
    // A download interrupted elsewhere resumes with the first page this screen
    // has not merged itself: a catalogue is only ever stored whole.
    if (p.pageCounter > m_pagesMerged + 1)
        p.pageCounter = m_pagesMerged + 1;
    if (p.pageCount != 0) {
        s.overlay.showProgress(p.progress, localizedText(u"Loading..."_s) + u' '
                                               + QString::number(p.pageCounter - 1) + u'/'
                                               + QString::number(p.pageCount));
    } else {
        s.overlay.show(localizedText(u"Prepearing..."_s));
    }
    emit pageRequested(); // the search state is cleared
    const int page = p.pageCounter;
    s.http.send(
        s.gameApi().vehicles(PageSize, page, true), this,
        [this, page](const QJsonValue &document) { onPage(page, document); },
        [this](const HttpError &error) { loadFailed(error.message); });
}

void HullbookLoader::onPage(int page, const QJsonValue &document)
{
    HullbookProgress &p = m_progress;
    const QJsonObject answer = document.toObject();
    const QJsonValue data = answer.value(u"data"_s);
    const bool refused = !document.isObject() || answer.value(u"status"_s) == u"error"_s
                         || !data.isObject();
    if (refused) {
        if (page == 0) {
            // The server may refuse page 0: the pages proper start at 1.
            p.pageCounter = 1;
            Load();
        } else if (p.pageCountKnown && page > p.pageCount && m_pagesMerged >= p.pageCount) {
            completeDownload(answer.value(u"meta"_s)); // the refusal of the page past the last
        } else {
            // A passing error (a rate limit, a busy source): nothing is stored, and
            // the download resumes at this page the next time.
            const QString message = Json::text(Json::at(document, u"error"_s, u"message"_s));
            loadFailed(message.isEmpty() ? u"no vehicles in the answer to page %1"_s.arg(page)
                                         : message);
        }
        return;
    }
    const QJsonValue totalValue = Json::at(document, u"meta"_s, u"total"_s);
    const std::optional<qint64> total = HullbookProgress::saneTotal(totalValue);
    if (!total) {
        loadFailed(noCount(totalValue));
        return;
    }
    // Pages of one list all announce the same total; another total means the
    // list changed under the download, and its pages do not make one list.
    if (m_announcedTotal && *m_announcedTotal != *total) {
        abandonDownload(u"the vehicle total changed during the download from %1 to %2"_s
                            .arg(*m_announcedTotal)
                            .arg(*total));
        return;
    }
    m_announcedTotal = *total;
    p.pageCount = HullbookProgress::pagesFor(*total);
    p.pageCountKnown = true;
    if (page > p.pageCount) {
        if (m_pagesMerged >= p.pageCount)
            completeDownload(answer.value(u"meta"_s));
        else
            loadFailed(u"pages %1 to %2 are missing"_s.arg(m_pagesMerged + 1).arg(p.pageCount));
        return;
    }
    p.progress = p.pageCount != 0 ? double(page) / p.pageCount : 0;
    const QJsonObject records = data.toObject();
    // Merged in place (the same rule as mergeDictionaries: what is there stays).
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        if (!m_hullbookPagesData.contains(it.key()))
            m_hullbookPagesData.insert(it.key(), it.value());
    }
    if (page >= 1)
        m_pagesMerged = page;
    m_hullbookCount = *total;
    p.pageCounter = page + 1;
    Load();
}

void HullbookLoader::completeDownload(const QJsonValue &meta)
{
    // Every page answered, but a list that holds fewer vehicles than it
    // announced (empty or repeated pages, records moving between pages) is
    // not the catalogue.
    if (m_hullbookPagesData.size() < m_hullbookCount) {
        abandonDownload(u"%1 of %2 vehicles arrived"_s.arg(m_hullbookPagesData.size()).arg(m_hullbookCount));
        return;
    }
    m_progress.reset(); // the next download starts afresh
    const QJsonObject merged = m_hullbookPagesData;
    emit downloadCompleted(merged);
    // The new file is written first; the other caches go once it is in place.
    saveData(merged);
    m_hullbookPagesData = QJsonObject();
    m_pagesMerged = 0;
    qCInfo(lcCatalogue).noquote() << u" <<< Pages load completed >>>"_s;
    qCInfo(lcCatalogue).noquote() << u"meta: "_s + QString::fromUtf8(Json::serialize(meta));
    m_services.overlay.showSuccess(localizedText(u"Success"_s));
    m_services.overlay.dismissAfter(1000);
}

void HullbookLoader::forgetDownload()
{
    m_progress.reset();
    m_hullbookPagesData = QJsonObject();
    m_pagesMerged = 0;
    m_announcedTotal.reset();
}

void HullbookLoader::abandonDownload(const QString &error)
{
    // Its pages cannot be resumed into a whole list: the next try starts afresh.
    forgetDownload();
    loadFailed(error);
}

QString HullbookLoader::noCount(const QJsonValue &total)
{
    const QString written = QString::fromUtf8(Json::serialize(total));
    if (total.isDouble() && total.toDouble() > double(HullbookProgress::MaxVehicles))
        return u"the server claims %1 vehicles, more than %2"_s.arg(written).arg(HullbookProgress::MaxVehicles);
    return u"the vehicle total is no count: "_s + written;
}

void HullbookLoader::Reload()
{
    // A fresh download from the first page; what is stored stays until it is complete.
    forgetDownload();
    Load();
}

QJsonObject HullbookLoader::mergeDictionaries(const QJsonObject &page, const QJsonObject &accumulated)
{
    QJsonObject merged = accumulated;
    for (auto it = page.constBegin(); it != page.constEnd(); ++it) {
        if (!merged.contains(it.key()))
            merged.insert(it.key(), it.value());
    }
    return merged;
}

QString HullbookLoader::getLocalFile() const
{
    return m_services.cache.path(DataCache::Hullbook);
}

void HullbookLoader::saveData(const QJsonObject &document)
{
    // In this order, each step once the one before has landed: the new file
    // replaces the old one atomically, then every other cache file goes (the
    // purge of a completed download), then the count is stored. A kill at any
    // moment leaves a stored count only beside a whole catalogue.
    DataCache *cache = &m_services.cache;
    UserDefaults *defaults = &m_services.defaults;
    const qint64 total = m_hullbookCount;
    const QString file = getLocalFile();
    cache->save(DataCache::Hullbook, document, nullptr, [cache, defaults, total, file](bool ok) {
        if (!ok) {
            qCWarning(lcCatalogue).noquote()
                << u"the vehicle list cannot be stored in %1: it is shown, and downloaded again next time"_s
                       .arg(file);
            return;
        }
        removeCacheFilesBut(*cache, DataCache::Hullbook);
        defaults->setObject(UserDefaults::HullbookCount, total);
        defaults->synchronize();
    });
}

void HullbookLoader::loadLocalData()
{
    if (!openStoredCatalogue()) {
        emit nothingStored();
        m_services.overlay.dismiss();
    }
}

bool HullbookLoader::openStoredCatalogue()
{
    DataCache &cache = m_services.cache;
    const DataCache::ReadResult result = cache.load(DataCache::Hullbook);
    if (result.status == DataCache::ReadStatus::NoFile)
        return false;
    if (!result.ok() || !holdsVehicles(result.document)) {
        // Damaged, cut short or another kind of file: no catalogue. It goes, so
        // that the next complete download takes its place.
        qCWarning(lcCatalogue).noquote() << u"%1 holds no vehicle list: removed"_s.arg(getLocalFile());
        cache.remove(DataCache::Hullbook);
        return false;
    }
    emit storedCatalogueOpened(result.document);
    // The download that fell back here may still show its progress.
    m_services.overlay.dismiss();
    return true;
}

bool HullbookLoader::holdsVehicles(const QJsonValue &document)
{
    const QJsonObject object = document.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.value().toObject().value(u"tank_id"_s).isDouble())
            return true;
    }
    return false;
}

void HullbookLoader::removeCacheFilesBut(DataCache &cache, const QString &kept)
{
    const QStringList names = QDir(cache.directory())
                                  .entryList({u"*.dat"_s}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (name != kept)
            cache.remove(name);
    }
}

void HullbookLoader::removeOldDatFiles()
{
    m_services.cache.purge();
    m_progress.pageCounter = 0;
}
