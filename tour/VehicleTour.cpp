#include "VehicleTour.h"

#include "VehicleProfileScreen.h"
#include "Tour.h"
#include "api/GameApi.h"
#include "json/Json.h"
#include "services/AlertPresenter.h"
#include "services/Device.h"
#include "services/MenuPresenter.h"
#include "services/Navigator.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"

#include <QGuiApplication>
#include <QWindow>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Two vehicles of the demo world with bundled weak-spot pictures.
const QString FirstVehicle = u"59393"_s;
const QString SecondVehicle = u"273"_s;
constexpr int Tab = 0;

// Collects the answers by vehicle id. The core data and the profile come from separate requests
// and may arrive in either order, so record() gives an empty record until both are there.
struct TourRecords
{
    // Passed as the context of the requests, so it lives and dies with the records they fill.
    QObject context;
    QHash<QString, QJsonObject> core;
    QHash<QString, QJsonValue> profile;
    UnitRecord record(const QString &id) const
    {
        return core.contains(id) && profile.contains(id) ? Unit::make(core.value(id), profile.value(id))
                                                         : UnitRecord{};
    }
};

// Sends two independent requests for one vehicle. Both callbacks hold the shared pointer, which
// keeps the records alive while an answer is pending.
void fetch(Services &s, const std::shared_ptr<TourRecords> &records, const QString &id)
{
    const GameApi api = s.gameApi();
    const HttpRequest list = api.request(api.encyclopediaHost(), api.encyclopediaKey(), GameApi::VehiclesPath,
                                         {{u"language"_s, api.language()}, {u"tank_id"_s, id}});
    s.http.send(list, &records->context, [records, id](const QJsonValue &document) {
        const QJsonValue entry = Json::at(document, u"data"_s, id);
        // An answer without an object for this id stores nothing; the step that opens the profile
        // then reports the missing record.
        if (entry.isObject())
            records->core.insert(id, entry.toObject());
    }, {});
    s.http.send(api.vehicleProfile(id), &records->context, [records, id](const QJsonValue &document) {
        const QJsonValue profile = Unit::firstProfileOfAnswer(document);
        if (profile.isObject())
            records->profile.insert(id, profile);
    }, {});
}

VehicleProfileScreen *topProfile(Services &s)
{
    return qobject_cast<VehicleProfileScreen *>(s.navigator.top(Tab));
}

// Opens a profile as the catalogue does.
bool openProfile(Services &s, const UnitRecord &unit1, const UnitRecord &unit2)
{
    if (!Unit::isPresent(unit1))
        return false;
    Screen *screen = s.factory.create(s.device.isTablet() ? u"VehicleProfileTablet"_s : u"VehicleProfileScreen"_s, s);
    auto *profile = qobject_cast<VehicleProfileScreen *>(screen);
    if (!profile) {
        delete screen;
        return false;
    }
    profile->setUnits(unit2.isEmpty() ? 0 : 2, unit1, unit2);
    s.navigator.setCurrentTab(Tab);
    s.navigator.push(profile, false);
    return true;
}

void addLayoutSteps(Tour &tour, Services &s, const std::shared_ptr<TourRecords> &records,
                    const QString &layout)
{
    Tour *t = &tour;
    Services *sp = &s;
    tour.addStep(u"vehicle-single-"_s + layout, [sp, t, records] {
        Tour::closeOverlays(*sp);
        sp->navigator.setCurrentTab(Tab);
        sp->navigator.popToRoot(Tab);
        if (!openProfile(*sp, records->record(FirstVehicle), {}))
            t->fail(u"no record of vehicle %1 from the demo backend"_s.arg(FirstVehicle));
    }, 2500);
    tour.addStep(u"vehicle-compared-"_s + layout, [sp, t, records] {
        Tour::closeOverlays(*sp);
        sp->navigator.popToRoot(Tab);
        if (!openProfile(*sp, records->record(FirstVehicle), records->record(SecondVehicle)))
            t->fail(u"no records to compare"_s);
    }, 2500);
    tour.addStep(u"vehicle-gun-list-"_s + layout, [sp, t] {
        VehicleProfileScreen *profile = topProfile(*sp);
        if (!profile)
            return t->fail(u"no profile screen on top"_s);
        profile->modules()->tapModuleButton(1, int(ModuleKind::Gun), QRectF(20, 300, 160, 40));
        if (!sp->menus.isOpen())
            t->fail(u"the gun list did not open"_s);
    }, 900);
    tour.addStep(u"vehicle-gun-picked-"_s + layout, [sp] {
        if (sp->menus.isOpen())
            sp->menus.choose(int(sp->menus.request().items.size()) - 1);
        Tour::closeOverlays(*sp);
    }, 2000);
    tour.addStep(u"vehicle-info-"_s + layout, [sp, t] {
        Tour::closeOverlays(*sp);
        VehicleProfileScreen *profile = topProfile(*sp);
        if (!profile)
            return t->fail(u"no profile screen on top"_s);
        profile->info()->segmentedControlChanged(1);
    }, 1200);
    tour.addStep(u"vehicle-gallery-"_s + layout, [sp, t] {
        VehicleProfileScreen *profile = topProfile(*sp);
        if (!profile)
            return t->fail(u"no profile screen on top"_s);
        profile->info()->segmentedControlChanged(0);
        profile->photos()->showColumn(1);
        auto *browser = qobject_cast<PhotoBrowser *>(sp->navigator.top(Tab));
        if (!browser || browser->count() == 0)
            t->fail(u"the gallery of vehicle %1 has no photos"_s.arg(FirstVehicle));
    }, 1200);
    tour.addStep(u"vehicle-gallery-photo-"_s + layout, [sp] {
        if (auto *browser = qobject_cast<PhotoBrowser *>(sp->navigator.top(Tab)))
            browser->showPhoto(0);
    }, 1000);
    // "compare" for column 2 opens the catalogue to pick the partner.
    tour.addStep(u"vehicle-replace-"_s + layout, [sp, t] {
        if (qobject_cast<PhotoBrowser *>(sp->navigator.top(Tab)))
            sp->navigator.pop(Tab);
        VehicleProfileScreen *profile = topProfile(*sp);
        if (!profile)
            return t->fail(u"no profile screen on top"_s);
        if (!sp->factory.has(u"CataloguePicker"_s))
            return;
        profile->embedCatalogue(201);
        Screen *top = sp->navigator.top(Tab);
        if (!top || top->className() != u"CataloguePicker"_s)
            t->fail(u"compare did not open the catalogue"_s);
    }, 2000);
}

} // namespace

void addVehicleTourSteps(Tour &tour, Services &services)
{
    auto records = std::make_shared<TourRecords>();
    Services *s = &services;
    Tour *t = &tour;
    tour.addStep(u"vehicle-records"_s, [s, records] {
        Tour::closeOverlays(*s);
        fetch(*s, records, FirstVehicle);
        fetch(*s, records, SecondVehicle);
    }, 2000);
    addLayoutSteps(tour, services, records, u"phone"_s);
    tour.addStep(u"vehicle-tablet"_s, [s] {
        Tour::closeOverlays(*s);
        s->navigator.popToRoot(Tab);
        Tour::resizeWindow(1024, 768);
    }, 800);
    addLayoutSteps(tour, services, records, u"tablet"_s);
    tour.addStep(u"vehicle-done"_s, [s, t] {
        Tour::closeOverlays(*s);
        s->navigator.popToRoot(Tab);
        Tour::resizeWindow(390, 844);
        Q_UNUSED(t);
    }, 600);
}
