#include "HullbookLoading.h"

#include "CatalogueLog.h"
#include "HullbookLoader.h"
#include "HullbookModel.h"

#include "services/ProgressOverlay.h"
#include "services/Services.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

HullbookLoading::HullbookLoading(Services &services, HullbookProgress &progress, HullbookModel &grid,
                                 QObject *parent)
    : QObject(parent), m_services(services), m_grid(grid),
      m_loader(new HullbookLoader(services, progress, this))
{
    connect(m_loader, &HullbookLoader::pageRequested, this, &HullbookLoading::listRestarted);
    connect(m_loader, &HullbookLoader::storedCatalogueOpened, this, [this](const QJsonValue &document) {
        processData(document);
        emit listRestarted();
    });
    connect(m_loader, &HullbookLoader::nothingStored, this, [this] { setRefreshing(false); });
    connect(m_loader, &HullbookLoader::downloadCompleted, this,
            [this](const QJsonObject &document) { processData(document); });
    connect(m_loader, &HullbookLoader::failed, this, [this](const QString &error) {
        // No alert: the grid says why and offers a retry, over what it kept
        // (unless the user gave the download up: that needs no explaining).
        if (!m_services.overlay.isGivingUp())
            setLoadError(error);
    });
}

void HullbookLoading::checkAndLoad()
{
    setLoadError({});
    m_loader->checkAndLoad();
}

void HullbookLoading::Load()
{
    m_loader->Load();
}

void HullbookLoading::Reload()
{
    setLoadError({});
    m_loader->Reload();
}

void HullbookLoading::retry()
{
    if (m_grid.count() > 0)
        Reload();
    else
        checkAndLoad();
}

void HullbookLoading::reloadCollectionView()
{
    setRefreshing(false);
    m_services.overlay.dismiss();
    m_grid.stopShimmer(m_grid.shimmeringId());
    m_grid.redraw();
}

void HullbookLoading::loadLocalData()
{
    m_loader->loadLocalData();
}

QJsonObject HullbookLoading::hullbookPagesData() const
{
    return m_loader->hullbookPagesData();
}

void HullbookLoading::processData(const QJsonValue &document)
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
        m_grid.setCatalogue(std::move(ordered));
    }
    m_grid.redraw();
    qCInfo(lcCatalogue).noquote() << u"cells aka  tanks = %1"_s.arg(m_grid.count());
}

void HullbookLoading::setRefreshing(bool on)
{
    if (m_refreshing == on)
        return;
    m_refreshing = on;
    emit refreshingChanged();
}

void HullbookLoading::setLoadError(const QString &error)
{
    if (m_loadError == error)
        return;
    m_loadError = error;
    emit loadErrorChanged();
}
