// Collection1VC: set-up, the paged download of the vehicle list and its cache.
#include "Collection1VC.h"

#include "CatalogueLog.h"
#include "HullbookModel.h"
#include "HullbookProgress.h"

#include "cache/DataCache.h"
#include "json/Json.h"
#include "services/Device.h"
#include "services/HttpClient.h"
#include "services/ProgressOverlay.h"
#include "services/Services.h"
#include "services/UserDefaults.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
constexpr int PageSize = HullbookProgress::PageSize;
}

Collection1VC::Collection1VC(Services &services, QObject *parent)
    : Screen(services, u"Collection1VC"_s, u"Ironvale/Catalogue"_s, parent)
{
    m_model = new HullbookModel([this] { return count(); },
                                [this](int row) { return cellForItem(row); }, this);
    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(FilterMenuLook::CloseDelayMs);
    connect(&m_closeTimer, &QTimer::timeout, this, &Collection1VC::closeAllColumns);
    connect(&services.device, &Device::changed, this, [this] {
        // Rotation or a new window size: the layout is recomputed and the grid redrawn.
        emit layoutChanged();
        redraw();
    });
}

Collection1VC::~Collection1VC() = default;

void Collection1VC::viewDidLoad()
{
    Services &s = services();
    s.overlay.dismiss();
    setTitle(localizedText(u"Hullbook"_s));
    m_zqTANK = QJsonObject();
    emit layoutChanged(); // the background and item sizes for this device
    // The pull-to-refresh animation is started and at once stopped, once.
    QMetaObject::invokeMethod(
        this,
        [this] {
            setRefreshing(true);
            setRefreshing(false);
        },
        Qt::QueuedConnection);
    s.overlay.setBackgroundColor(QColor(Qt::transparent));
    s.overlay.setForegroundColor(QColor(Qt::white));
    filterAndSortSetup();
    m_searchOptions.clear();
    removeStacks();
    checkAndLoad();
}

// --- Opening -----------------------------------------------------------------

void Collection1VC::checkAndLoad()
{
    Services &s = services();
    if (s.defaults.integerForKey(UserDefaults::HullbookCount) != 0) {
        loadLocalData();
        return;
    }
    s.overlay.show(localizedText(u"Prepearing..."_s));
    s.http.send(
        s.gameApi().vehicles(1, 1, false), this,
        [this](const QJsonValue &document) { onCountCheck(document); },
        [this](const HttpError &error) { loadFailed(error.message); });
}

void Collection1VC::onCountCheck(const QJsonValue &document)
{
    if (!document.isObject()) {
        loadLocalData();
        return;
    }
    const QJsonValue total = Json::at(document, u"meta"_s, u"total"_s);
    const std::optional<qint64> count =
        Json::isPresent(total) ? HullbookProgress::saneTotal(total) : std::optional<qint64>(0);
    if (!count) {
        loadFailed(u"the vehicle total is no count: "_s + QString::fromUtf8(Json::serialize(total)));
        return;
    }
    if (*count == services().defaults.integerForKey(UserDefaults::HullbookCount))
        loadLocalData();
    else
        Load();
}

void Collection1VC::loadFailed(const QString &error)
{
    qCInfo(lcCatalogue).noquote() << u"aaa Error: "_s + error;
    loadLocalData();
}

// --- Download ------------------------------------------------------------------

void Collection1VC::Load()
{
    Services &s = services();
    HullbookProgress &p = HullbookProgress::shared();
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
    resetSearch();
    const int page = p.pageCounter;
    s.http.send(
        s.gameApi().vehicles(PageSize, page, true), this,
        [this, page](const QJsonValue &document) { onPage(page, document); },
        [this](const HttpError &error) { loadFailed(error.message); });
}

void Collection1VC::onPage(int page, const QJsonValue &document)
{
    HullbookProgress &p = HullbookProgress::shared();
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
        loadFailed(u"the vehicle total is no count: "_s + QString::fromUtf8(Json::serialize(totalValue)));
        return;
    }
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

void Collection1VC::completeDownload(const QJsonValue &meta)
{
    removeOldDatFiles();
    HullbookProgress::shared().reset(); // the next download starts afresh
    const QJsonObject merged = m_hullbookPagesData;
    processData(merged);
    saveData(merged);
    m_hullbookPagesData = QJsonObject();
    m_pagesMerged = 0;
    qCInfo(lcCatalogue).noquote() << u" <<< Pages load completed >>>"_s;
    qCInfo(lcCatalogue).noquote() << u"meta: "_s + QString::fromUtf8(Json::serialize(meta));
    services().overlay.showSuccess(localizedText(u"Success"_s));
    services().overlay.dismissAfter(1000);
}

void Collection1VC::Reload()
{
    // A fresh download from the first page; what is stored stays until it is complete.
    HullbookProgress::shared().reset();
    m_hullbookPagesData = QJsonObject();
    m_pagesMerged = 0;
    Load();
}

QJsonObject Collection1VC::mergeDictionaries(const QJsonObject &page, const QJsonObject &accumulated)
{
    QJsonObject merged = accumulated;
    for (auto it = page.constBegin(); it != page.constEnd(); ++it) {
        if (!merged.contains(it.key()))
            merged.insert(it.key(), it.value());
    }
    return merged;
}

// --- Document and cache --------------------------------------------------------

void Collection1VC::processData(const QJsonValue &document)
{
    if (document.isObject()) {
        const QJsonObject object = document.toObject();
        m_masterHullbook.clear();
        m_masterHullbook.reserve(object.size());
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (it.value().isObject()) // anything else is no vehicle record
                m_masterHullbook.append(it.value().toObject());
        }
        // The whole list is kept in identifier order, the order the sort column
        // marks after loading; every later sort breaks ties by it.
        std::vector<std::pair<double, qsizetype>> keys;
        keys.reserve(size_t(m_masterHullbook.size()));
        for (qsizetype i = 0; i < m_masterHullbook.size(); ++i) {
            const QJsonValue id = m_masterHullbook.at(i).value(u"tank_id"_s);
            keys.emplace_back(id.isDouble() ? id.toDouble() : qInf(), i); // missing last
        }
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        QList<QJsonObject> ordered;
        ordered.reserve(m_masterHullbook.size());
        for (const auto &k : keys)
            ordered.append(m_masterHullbook.at(k.second));
        m_masterHullbook = std::move(ordered);
        m_index.rebuild(m_masterHullbook);
        m_rows.clear();
        m_rows.reserve(m_masterHullbook.size());
        for (qsizetype i = 0; i < m_masterHullbook.size(); ++i)
            m_rows.append(i);
    }
    redraw();
    qCInfo(lcCatalogue).noquote() << u"cells aka  tanks = %1"_s.arg(count());
}

QString Collection1VC::getLocalFile() const
{
    return services().cache.path(DataCache::Hullbook);
}

QString Collection1VC::getLocalFile3() const
{
    return services().cache.path(DataCache::vehicleFile(m_tankId));
}

void Collection1VC::saveData(const QJsonObject &document)
{
    // The count reaches the settings only once the file is in place, so a
    // failed write never leaves a count without its catalogue.
    UserDefaults *defaults = &services().defaults;
    const qint64 total = m_hullbookCount;
    services().cache.save(DataCache::Hullbook, document, nullptr, [defaults, total](bool ok) {
        if (!ok)
            return;
        defaults->setObject(UserDefaults::HullbookCount, total);
        defaults->synchronize();
    });
}

void Collection1VC::loadLocalData()
{
    const DataCache::ReadResult result = services().cache.load(DataCache::Hullbook);
    if (result.status == DataCache::ReadStatus::NoFile) {
        setRefreshing(false);
        services().overlay.dismiss();
        return;
    }
    processData(result.ok() ? result.document : QJsonValue());
    resetSearch();
    // The download that fell back here may still show its progress.
    services().overlay.dismiss();
}

void Collection1VC::removeOldDatFiles()
{
    services().cache.purge();
    HullbookProgress::shared().pageCounter = 0;
}

// --- Grid ----------------------------------------------------------------------

QAbstractItemModel *Collection1VC::grid() const
{
    return m_model;
}

QJsonArray Collection1VC::masterHullbook() const
{
    QJsonArray array;
    for (const QJsonObject &r : m_masterHullbook)
        array.append(r);
    return array;
}

QJsonArray Collection1VC::hullbook() const
{
    QJsonArray array;
    for (qsizetype row : m_rows)
        array.append(m_masterHullbook.at(row));
    return array;
}

QJsonObject Collection1VC::hullbookRecord(int index) const
{
    if (index < 0 || index >= m_rows.size())
        return {};
    return m_masterHullbook.at(m_rows.at(index));
}

void Collection1VC::redraw()
{
    m_stoppedShimmer.clear();
    m_model->reload();
    emit hullbookChanged();
}

void Collection1VC::setRefreshing(bool on)
{
    if (m_refreshing == on)
        return;
    m_refreshing = on;
    emit refreshingChanged();
}

QSizeF Collection1VC::itemSize(qreal screenWidth, bool tablet, bool landscape)
{
    // Ten units are taken from each column's share of the width, and the side is rounded down so
    // that a row still fits. A phone held upright with a width of 400 has 2 columns: 400 / 2 - 10
    // gives a side of 190 and a height of 159.6.
    const int columns = tablet ? (landscape ? 6 : 4) : (landscape ? 4 : 2);
    const qreal side = std::floor(screenWidth / columns - 10);
    return {side, side * 0.84};
}

QSizeF Collection1VC::currentItemSize() const
{
    const Device &d = services().device;
    return itemSize(d.width(), d.isTablet(), d.isLandscape());
}

void Collection1VC::reloadCollectionView()
{
    // The signs of loading are ended before the grid is redrawn.
    setRefreshing(false);
    services().overlay.dismiss();
    stopShimmer();
    redraw();
}
