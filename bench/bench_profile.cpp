// The profile screen's work for one answer: the module lists, the table fill
// and the comparison, for both columns of a comparison.
#include "BenchRig.h"

#include "VehicleProfileScreen.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// Answers every profile request at once with the profile of its vehicle, and
// leaves every other request (the notes) unanswered.
class ProfileAnswers : public HttpClient
{
public:
    QHash<QString, QJsonObject> profiles; // vehicle id → profile object
    // Calls onSuccess inside send(), before it returns, so an answer needs no turn of the event
    // loop. The benchmark relies on this: its timed loop does not pump events.
    void send(const HttpRequest &request, QObject *, Success onSuccess, Failure) override
    {
        // For other requests neither callback is called, so they add no answer handling to the
        // timing.
        if (!request.url.path().endsWith(u"/vehicleprofile//"_s))
            return;
        const QString id = request.params.value(u"tank_id"_s).toString();
        // Wraps the profile in data under the id that was asked for. An id that was not put into
        // profiles gets an empty object, not a failure.
        onSuccess(QJsonObject{{u"status"_s, u"ok"_s}, {u"data"_s, QJsonObject{{id, profiles.value(id)}}}});
    }
    void fetch(const QUrl &, qint64, QObject *, RawSuccess, Failure) override {}
    void abandonAll() override {}
};

// An empty next becomes JSON null instead of an empty array. Prices follow from the id: module
// 1100 costs 110000 XP and 1100000 credits.
QJsonObject module(int id, const QString &type, const QString &name, bool isDefault, QJsonArray next = {})
{
    return {{u"module_id"_s, id}, {u"type"_s, type}, {u"name"_s, name}, {u"is_default"_s, isDefault},
            {u"next_modules"_s, next.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(next)},
            {u"price_xp"_s, id * 100}, {u"price_credit"_s, id * 1000}};
}

// A vehicle of four guns, two turrets, two engines, two chassis and two radios.
UnitRecord record(int id, bool premium)
{
    QJsonObject tree;
    const QStringList types{u"vehicleGun"_s, u"vehicleTurret"_s, u"vehicleEngine"_s, u"vehicleChassis"_s,
                            u"vehicleRadio"_s};
    for (int t = 0; t < types.size(); ++t) {
        for (int i = 0; i < (t == 0 ? 4 : 2); ++i) {
            // Ids stay unique because t and i are below 10: vehicle 11 gets guns 1100 to 1103,
            // turrets 1110 and 1111, and radios 1140 and 1141. The first of each kind is the
            // default.
            const int moduleId = id * 100 + t * 10 + i;
            tree.insert(QString::number(moduleId),
                        module(moduleId, types.at(t), u"M%1"_s.arg(moduleId), i == 0,
                               QJsonArray{moduleId + 1}));
        }
    }
    const QJsonObject core{{u"tank_id"_s, id}, {u"name"_s, u"Vehicle %1"_s.arg(id)},
                           {u"short_name"_s, u"V%1"_s.arg(id)}, {u"type"_s, u"heavyTank"_s},
                           {u"is_premium"_s, premium}, {u"tier"_s, 8}, {u"nation"_s, u"ussr"_s},
                           {u"price_credit"_s, 1500000}, {u"price_gold"_s, 7500},
                           {u"prices_xp"_s, QJsonObject{{u"1"_s, 42000}}}, {u"modules_tree"_s, tree},
                           {u"description"_s, u"A vehicle."_s}};
    // The record's own profile holds just the vehicle id, so the figures have to come from the
    // answers.
    return UnitRecord{{u"Core"_s, core}, {u"VehicleProfile"_s, QJsonObject{{u"tank_id"_s, id}}}};
}

// scale is applied to some figures and not to others, so the two columns differ in some rows and
// agree in others: with 1.0 and 1.1, hp is 1350 against 1485 while speed_backward is 15 in both.
QJsonObject profile(int id, double scale)
{
    // kind must follow the order of types in record(), so that the name is that of the default
    // module there: vehicle 11 with kind 1 gives M1110, its first turret.
    const auto part = [id](int kind, const QJsonObject &values) {
        QJsonObject o = values;
        o.insert(u"name"_s, u"M%1"_s.arg(id * 100 + kind * 10));
        o.insert(u"tier"_s, 8);
        o.insert(u"weight"_s, 1200 * (kind + 1));
        return o;
    };
    // Only the middle of the three numbers is scaled; the outer two are the same for both
    // vehicles.
    QJsonArray ammo;
    for (const QString &type : {u"ARMOR_PIERCING"_s, u"ARMOR_PIERCING_CR"_s, u"HIGH_EXPLOSIVE"_s})
        ammo.append(QJsonObject{{u"type"_s, type}, {u"damage"_s, QJsonArray{180, 240 * scale, 300}},
                                {u"penetration"_s, QJsonArray{150, 200 * scale, 250}}});
    return {{u"tank_id"_s, id}, {u"speed_forward"_s, 40 * scale}, {u"speed_backward"_s, 15},
            {u"hp"_s, 1350 * scale}, {u"hull_hp"_s, 1100}, {u"hull_weight"_s, 24000 * scale},
            {u"weight"_s, 36000}, {u"max_weight"_s, 40000}, {u"max_ammo"_s, 44},
            {u"armor"_s, QJsonObject{{u"hull"_s, QJsonObject{{u"front"_s, 90}, {u"sides"_s, 50}, {u"rear"_s, 40}}},
                                     {u"turret"_s, QJsonObject{{u"front"_s, 100}, {u"sides"_s, 80}, {u"rear"_s, 60}}}}},
            {u"gun"_s, part(0, {{u"fire_rate"_s, 7.5 * scale}, {u"aim_time"_s, 2.9}, {u"reload_time"_s, 7.67},
                                {u"caliber"_s, 100}, {u"dispersion"_s, 0.38}, {u"traverse_speed"_s, 40},
                                {u"move_up_arc"_s, 20}, {u"move_down_arc"_s, 7}})},
            {u"ammo"_s, ammo},
            {u"turret"_s, part(1, {{u"hp"_s, 250}, {u"traverse_left_arc"_s, 180}, {u"traverse_right_arc"_s, 180},
                                   {u"view_range"_s, 380 * scale}})},
            {u"engine"_s, part(2, {{u"power"_s, 600 * scale}, {u"fire_chance"_s, 15}})},
            {u"suspension"_s, part(3, {{u"load_limit"_s, 40000}, {u"traverse_speed"_s, 30}})},
            {u"radio"_s, part(4, {{u"signal_range"_s, 600}})}};
}

void BM_ProfileAnswersOfAComparison(benchmark::State &state)
{
    Env env;
    ProfileAnswers http;
    http.profiles.insert(u"11"_s, profile(11, 1.0));
    http.profiles.insert(u"12"_s, profile(12, 1.1));
    Services services(env.config, env.localizer, http, env.defaults, env.cache, env.overlay, env.alerts,
                      env.navigator, env.menus, env.device, env.system, env.factory, env.store);
    auto *screen = new VehicleProfileScreen(services);
    screen->setUnits(2, record(11, false), record(12, true));
    env.navigator.setRoot(0, screen); // loads: both columns are answered once
    for (auto _ : state) {
        screen->loadColumn(1);
        screen->loadColumn(2);
        benchmark::DoNotOptimize(screen->sections()->value(2, u"HitPoints"_s).text.size());
    }
    if (screen->sections()->value(1, u"HitPoints"_s).text.isEmpty())
        state.SkipWithError("the answers filled no table");
}

} // namespace

BENCHMARK(BM_ProfileAnswersOfAComparison)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
