// CatalogueScreen: set-up, the wiring of its collaborators, the whole list and the grid.
#include "CatalogueScreen.h"

#include "CatalogueLog.h"
#include "HullbookFilterMenu.h"
#include "HullbookLoader.h"
#include "HullbookModel.h"
#include "HullbookPick.h"

#include "services/Device.h"
#include "services/ProgressOverlay.h"
#include "services/Services.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

CatalogueScreen::CatalogueScreen(Services &services, HullbookProgress &progress, QObject *parent)
    : Screen(services, u"CatalogueScreen"_s, u"Ironvale/Catalogue"_s, parent),
      m_loader(new HullbookLoader(services, progress, this)),
      m_model(new HullbookModel(this)),
      m_filterMenu(new HullbookFilterMenu(this)),
      m_pick(new HullbookPick(services, *this))
{
    connect(m_loader, &HullbookLoader::pageRequested, this, &CatalogueScreen::resetSearch);
    connect(m_loader, &HullbookLoader::storedCatalogueOpened, this, [this](const QJsonValue &document) {
        processData(document);
        resetSearch();
    });
    connect(m_loader, &HullbookLoader::nothingStored, this, [this] { setRefreshing(false); });
    connect(m_loader, &HullbookLoader::downloadCompleted, this,
            [this](const QJsonObject &document) { processData(document); });
    connect(m_loader, &HullbookLoader::failed, this, [this](const QString &error) {
        // No alert: the grid says why and offers a retry, over what it kept
        // (unless the user gave the download up: that needs no explaining).
        if (!this->services().overlay.isGivingUp())
            setLoadError(error);
    });
    connect(m_pick, &HullbookPick::reloadAsked, this, &CatalogueScreen::Reload);
    connect(m_filterMenu, &HullbookFilterMenu::changed, this, &CatalogueScreen::menuChanged);
    connect(&services.device, &Device::changed, this, [this] {
        // Rotation or a new window size: the layout is recomputed and the grid redrawn.
        emit layoutChanged();
        redraw();
    });
}

CatalogueScreen::~CatalogueScreen() = default;

void CatalogueScreen::setUp()
{
    Services &s = services();
    s.overlay.dismiss();
    setTitle(localizedText(u"Hullbook"_s));
    m_pick->clearRecord(); // zqTANK: a new empty record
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
    m_filterMenu->clearSelection();
    removeStacks();
    checkAndLoad();
}

// --- Loading (HullbookLoader does the work) -----------------------------------

void CatalogueScreen::checkAndLoad()
{
    setLoadError({});
    m_loader->checkAndLoad();
}

void CatalogueScreen::Load()
{
    m_loader->Load();
}

void CatalogueScreen::Reload()
{
    setLoadError({});
    m_loader->Reload();
}

void CatalogueScreen::retry()
{
    if (count() > 0)
        Reload();
    else
        checkAndLoad();
}

void CatalogueScreen::setLoadError(const QString &error)
{
    if (m_loadError == error)
        return;
    m_loadError = error;
    emit loadErrorChanged();
}

qint64 CatalogueScreen::hullbookCount() const
{
    return m_loader->hullbookCount();
}

QJsonObject CatalogueScreen::hullbookPagesData() const
{
    return m_loader->hullbookPagesData();
}

QJsonObject CatalogueScreen::mergeDictionaries(const QJsonObject &page, const QJsonObject &accumulated)
{
    return HullbookLoader::mergeDictionaries(page, accumulated);
}

// --- Document and cache --------------------------------------------------------

void CatalogueScreen::processData(const QJsonValue &document)
{
    if (document.isObject()) {
        const QJsonObject object = document.toObject();
        QList<QJsonObject> records;
        records.reserve(object.size());
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (it.value().isObject()) // anything else is no vehicle record
                records.append(it.value().toObject());
        }
        // The whole list is kept in identifier order, the order the sort column
        // marks after loading; every later sort breaks ties by it.
        std::vector<std::pair<double, qsizetype>> keys;
        keys.reserve(size_t(records.size()));
        for (qsizetype i = 0; i < records.size(); ++i) {
            const QJsonValue id = records.at(i).value(u"tank_id"_s);
            keys.emplace_back(id.isDouble() ? id.toDouble() : qInf(), i); // missing last
        }
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        QList<QJsonObject> ordered;
        ordered.reserve(records.size());
        for (const auto &k : keys)
            ordered.append(records.at(k.second));
        m_model->setCatalogue(std::move(ordered));
        m_index.rebuild(m_model->catalogue());
    }
    redraw();
    qCInfo(lcCatalogue).noquote() << u"cells aka  tanks = %1"_s.arg(count());
}

QString CatalogueScreen::getLocalFile() const
{
    return m_loader->getLocalFile();
}

void CatalogueScreen::saveData(const QJsonObject &document)
{
    m_loader->saveData(document);
}

void CatalogueScreen::loadLocalData()
{
    m_loader->loadLocalData();
}

void CatalogueScreen::removeOldDatFiles()
{
    m_loader->removeOldDatFiles();
}

// --- Grid ----------------------------------------------------------------------

QAbstractItemModel *CatalogueScreen::grid() const
{
    return m_model;
}

QJsonArray CatalogueScreen::masterHullbook() const
{
    QJsonArray array;
    for (const QJsonObject &r : m_model->catalogue())
        array.append(r);
    return array;
}

QJsonArray CatalogueScreen::hullbook() const
{
    QJsonArray array;
    for (qsizetype row : m_model->rows())
        array.append(m_model->catalogue().at(row));
    return array;
}

QJsonObject CatalogueScreen::hullbookRecord(int index) const
{
    return m_model->record(index);
}

int CatalogueScreen::count() const
{
    return m_model->count();
}

void CatalogueScreen::redraw()
{
    m_model->setSearchText(m_searchText);
    m_model->redraw();
    emit hullbookChanged();
}

void CatalogueScreen::setRefreshing(bool on)
{
    if (m_refreshing == on)
        return;
    m_refreshing = on;
    emit refreshingChanged();
}

QSizeF CatalogueScreen::itemSize(qreal screenWidth, bool tablet, bool landscape)
{
    const int columns = tablet ? (landscape ? 6 : 4) : (landscape ? 4 : 2);
    const qreal side = std::floor(screenWidth / columns - 10);
    return {side, side * 0.84};
}

QSizeF CatalogueScreen::currentItemSize() const
{
    const Device &d = services().device;
    return itemSize(d.width(), d.isTablet(), d.isLandscape());
}

void CatalogueScreen::reloadCollectionView()
{
    setRefreshing(false);
    services().overlay.dismiss();
    stopShimmer();
    redraw();
}
