// The pick of a catalogue vehicle, its record and the hand-over.
#include "HullbookPick.h"

#include "BoardHandOver.h"
#include "CatalogueLog.h"
#include "HullbookModel.h"
#include "VehicleProfileScreen.h"

#include "cache/DataCache.h"
#include "json/Json.h"
#include "services/AlertPresenter.h"
#include "services/Device.h"
#include "services/HttpClient.h"
#include "services/Navigator.h"
#include "services/ProgressOverlay.h"
#include "services/ScreenFactory.h"
#include "services/Localizer.h"
#include "services/Services.h"
#include "ui/Screen.h"

#include <QPointer>

using namespace Qt::StringLiterals;

HullbookPick::HullbookPick(Services &services, Screen &screen, HullbookModel &grid)
    : QObject(&screen), m_services(services), m_screen(screen), m_grid(grid)
{
}

void HullbookPick::didSelectItem(int index)
{
    const QJsonObject record = m_grid.record(index);
    if (record.isEmpty())
        return;
    m_grid.stopShimmer(m_grid.shimmeringId());
    pick(record);
}

QString HullbookPick::localizedText(const QString &key) const
{
    return m_services.localizedText(key);
}

const Screen *HullbookPick::holder() const
{
    // The QPointer turns null when the container is destroyed, and the catalogue itself then takes
    // over as the holder.
    return m_container ? m_container.data() : &m_screen;
}

void HullbookPick::pick(const QJsonObject &record)
{
    m_tankId = Json::text(record.value(u"tank_id"_s));
    if (m_services.cache.exists(DataCache::vehicleFile(m_tankId, m_services.localizer.language())) && loadLocalData3()) {
        goToDetailView();
        return;
    }
    // No stored record (or one that does not read back): ask the server.
    LoadTank(record);
}

QString HullbookPick::getLocalFile3() const
{
    return m_services.cache.path(DataCache::vehicleFile(m_tankId, m_services.localizer.language()));
}

bool HullbookPick::loadLocalData3()
{
    const DataCache::ReadResult result = m_services.cache.load(DataCache::vehicleFile(m_tankId, m_services.localizer.language()));
    if (!result.ok() || !result.document.isObject()
        || !Unit::isPresent(result.document.toObject())) {
        qCInfo(lcCatalogue).noquote() << u"no local data!!!"_s;
        return false;
    }
    m_zqTANK = result.document.toObject();
    return true;
}

void HullbookPick::LoadTank(const QJsonObject &record)
{
    Services &s = m_services;
    s.overlay.show(Json::text(record.value(u"short_name"_s)) + u" Loading..."_s);
    s.http.send(
        s.gameApi().vehicleProfile(Json::text(record.value(u"tank_id"_s))), this,
        [this, record](const QJsonValue &document) {
            const QJsonValue profile = Unit::firstProfileOfAnswer(document);
            if (!profile.isObject()) {
                noData();
                return;
            }
            // A fresh record: nothing of an earlier pick (its notes) stays behind.
            m_zqTANK = Unit::make(record, profile);
            m_services.overlay.dismiss();
            goToDetailView();
        },
        [this](const HttpError &error) {
            qCInfo(lcCatalogue).noquote() << u"no internet Error: "_s + error.message;
            showFailureAlert(localizedText(u"Error"_s), localizedText(u"Can not load data"_s));
        });
}

void HullbookPick::noData()
{
    m_services.overlay.dismiss();
    // The alert can outlive this object, so its button holds a guarded pointer and does nothing
    // once the pick has been deleted.
    QPointer<HullbookPick> self(this);
    AlertRequest alert;
    alert.title = localizedText(u"No data"_s);
    alert.message = localizedText(u"Can not load data"_s);
    alert.buttons = {{localizedText(u"Reload"_s), AlertButton::Default,
                      [self] {
                          if (self)
                              emit self->reloadAsked();
                      }},
                     {localizedText(u"Ok"_s), AlertButton::Default,
                      [] { qCInfo(lcCatalogue).noquote() << u"User chose to cancel"_s; }}};
    alert.presenter = &m_screen;
    m_services.alerts.present(std::move(alert));
}

void HullbookPick::showFailureAlert(const QString &title, const QString &message)
{
    m_services.overlay.dismiss();
    AlertRequest alert;
    alert.title = title;
    alert.message = message;
    alert.buttons = {{localizedText(u"Dismiss"_s), AlertButton::Default,
                      [] { qCInfo(lcCatalogue).noquote() << u"User chose to cancel"_s; }}};
    alert.presenter = &m_screen;
    m_services.alerts.present(std::move(alert));
}

void HullbookPick::goToDetailView()
{
    Services &s = m_services;
    if (m_forBoard) {
        if (BoardHandOver::handOver(s, holder(), {BoardSetup{m_zqTANK, {}, 0}}))
            return;
        qCWarning(lcCatalogue).noquote() << u"no comparison board to add the vehicle to"_s;
        return;
    }
    const QString name = s.device.isTablet() ? u"VehicleProfileTablet"_s : u"VehicleProfileScreen"_s;
    Screen *screen = s.factory.create(name, s);
    auto *tank = qobject_cast<VehicleProfileScreen *>(screen);
    if (!tank) {
        qCWarning(lcCatalogue).noquote() << u"no profile screen \"%1\" to open"_s.arg(name);
        delete screen;
        return;
    }
    if (m_unitNumber <= 1)
        m_unit1 = m_zqTANK;
    else if (m_unitNumber == 2)
        m_unit2 = m_zqTANK;
    tank->setUnits(m_unitNumber, m_unit1, m_unit2);
    const int tab = s.navigator.tabOf(holder());
    if (tab >= 0)
        s.navigator.pushOnTab(tab, tank, true);
    else
        s.navigator.push(tank, true);
}
