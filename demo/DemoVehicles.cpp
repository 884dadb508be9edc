#include "DemoVehicles.h"

#include "DemoRandom.h"

#include <QHash>
#include <QJsonArray>

#include <cmath>

using namespace Qt::StringLiterals;

namespace demo {

namespace {

// Mixed into the seed to keep the streams apart where record numbers overlap: 32 can be a vehicle
// index and is also the first module id.
constexpr quint64 VehicleSalt = 0x7E41C1E5ull;
constexpr quint64 ModuleSalt = 0x3F0D01E5ull;
constexpr quint64 NotesSalt = 0x0A7E5ull;
constexpr qint64 FirstVehicleSerial = 232; // gives tank id 59393
constexpr qint64 NotesAlias = 51345;       // notes of 59393 are kept here
constexpr qint64 NotesOwner = 59393;

// Name beginnings in a long and a short form for both languages. The number is appended directly,
// so a closing space or hyphen belongs to the text.
struct Family
{
    QString longEn, shortEn, longRu, shortRu;
};

// The outer position is the nation number, so the rows must stay in the order of nationCodes(),
// one row for each code. Adding a family to a row changes which one its vehicles draw.
const QList<QList<Family>> &families()
{
    static const QList<QList<Family>> table = {
        // ussr
        {{u"T-"_s, u"T-"_s, u"Т-"_s, u"Т-"_s}, {u"KV-"_s, u"KV-"_s, u"КВ-"_s, u"КВ-"_s},
         {u"IS-"_s, u"IS-"_s, u"ИС-"_s, u"ИС-"_s}, {u"SU-"_s, u"SU-"_s, u"СУ-"_s, u"СУ-"_s},
         {u"Object "_s, u"Obj. "_s, u"Объект "_s, u"Об. "_s}},
        // usa
        {{u"M"_s, u"M"_s, u"M"_s, u"M"_s}, {u"T"_s, u"T"_s, u"T"_s, u"T"_s},
         {u"M4A"_s, u"M4A"_s, u"M4A"_s, u"M4A"_s}, {u"Pershing M"_s, u"Pershing "_s, u"Pershing M"_s, u"Pershing "_s}},
        // uk
        {{u"Cruiser Mk. "_s, u"Cruiser "_s, u"Cruiser Mk. "_s, u"Cruiser "_s},
         {u"Centurion Mk. "_s, u"Centurion "_s, u"Centurion Mk. "_s, u"Centurion "_s},
         {u"FV"_s, u"FV"_s, u"FV"_s, u"FV"_s}},
        // china
        {{u"Type "_s, u"Type "_s, u"Type "_s, u"Type "_s}, {u"WZ-"_s, u"WZ-"_s, u"WZ-"_s, u"WZ-"_s},
         {u"BZ-"_s, u"BZ-"_s, u"BZ-"_s, u"BZ-"_s}},
        // germany
        {{u"Pz.Kpfw. "_s, u"Pz. "_s, u"Pz.Kpfw. "_s, u"Pz. "_s}, {u"VK "_s, u"VK "_s, u"VK "_s, u"VK "_s},
         {u"Jagdpanzer E "_s, u"JPE "_s, u"Jagdpanzer E "_s, u"JPE "_s}, {u"Leopard "_s, u"Leo "_s, u"Leopard "_s, u"Leo "_s}},
        // france
        {{u"AMX "_s, u"AMX "_s, u"AMX "_s, u"AMX "_s}, {u"Lorraine "_s, u"Lorr. "_s, u"Lorraine "_s, u"Lorr. "_s},
         {u"Bat.-Châtillon "_s, u"B-C "_s, u"Bat.-Châtillon "_s, u"B-C "_s}},
        // japan
        {{u"Chi-"_s, u"Chi-"_s, u"Chi-"_s, u"Chi-"_s}, {u"STA-"_s, u"STA-"_s, u"STA-"_s, u"STA-"_s},
         {u"Type "_s, u"Type "_s, u"Type "_s, u"Type "_s}},
        // czech
        {{u"Škoda T "_s, u"Škoda "_s, u"Škoda T "_s, u"Škoda "_s}, {u"TVP VTU "_s, u"TVP "_s, u"TVP VTU "_s, u"TVP "_s},
         {u"Konštrukta T-"_s, u"Konš. "_s, u"Konštrukta T-"_s, u"Konš. "_s}},
        // sweden
        {{u"Strv "_s, u"Strv "_s, u"Strv "_s, u"Strv "_s}, {u"Emil "_s, u"Emil "_s, u"Emil "_s, u"Emil "_s},
         {u"UDES "_s, u"UDES "_s, u"UDES "_s, u"UDES "_s}},
        // poland
        {{u"TKS "_s, u"TKS "_s, u"TKS "_s, u"TKS "_s}, {u"CS-"_s, u"CS-"_s, u"CS-"_s, u"CS-"_s},
         {u"Wz. "_s, u"Wz. "_s, u"Wz. "_s, u"Wz. "_s}},
        // italy
        {{u"Carro "_s, u"Carro "_s, u"Carro "_s, u"Carro "_s}, {u"Progetto M"_s, u"Prog. "_s, u"Progetto M"_s, u"Prog. "_s},
         {u"Rinoceronte "_s, u"Rino "_s, u"Rinoceronte "_s, u"Rino "_s}},
    };
    return table;
}

// An unknown type finds an empty pair and so gives an empty label.
QString typeLabel(const QString &type, bool ru)
{
    static const QHash<QString, std::pair<QString, QString>> labels = {
        {u"lightTank"_s, {u"light tank"_s, u"лёгкий танк"_s}},
        {u"mediumTank"_s, {u"medium tank"_s, u"средний танк"_s}},
        {u"heavyTank"_s, {u"heavy tank"_s, u"тяжёлый танк"_s}},
        {u"AT-SPG"_s, {u"tank destroyer"_s, u"истребитель танков"_s}},
        {u"SPG"_s, {u"self-propelled gun"_s, u"САУ"_s}},
    };
    const auto l = labels.value(type);
    return ru ? l.second : l.first;
}

// Tells how many modules of a kind a vehicle gets. Only the turret may be missing, and profile()
// relies on that: it tests the turret for null but dereferences the other four. The turretless
// types return 0 without a draw.
int counts(ModuleKind kind, const QString &type, int tier, Rng &rng)
{
    switch (kind) {
    case ModuleKind::Gun:
        return tier == 1 ? rng.range(1, 2) : rng.range(1, 4);
    case ModuleKind::Turret:
        return (type == u"AT-SPG" || type == u"SPG") ? 0 : rng.range(1, 2);
    case ModuleKind::Engine:
        return rng.range(1, 3);
    case ModuleKind::Chassis:
        return rng.range(1, 2);
    case ModuleKind::Radio:
        return rng.range(1, 3);
    }
    return 1;
}

double round2(double v)
{
    return std::round(v * 100.0) / 100.0;
}

double round1(double v)
{
    return std::round(v * 10.0) / 10.0;
}

// Position 0 is the kind a gun's first shell starts from, and gunProfile() draws positions 0 to 3
// for the others, so a longer list needs a wider draw there.
const QStringList &shellTypes()
{
    static const QStringList types = {u"ARMOR_PIERCING"_s, u"ARMOR_PIERCING_CR"_s,
                                      u"HIGH_EXPLOSIVE"_s, u"HOLLOW_CHARGE"_s};
    return types;
}

// Each tier and each gun rank moves one step up the table, and the two gun-carrier types start two
// steps higher. Tier 8 with rank 2 gives step 7 + 2 = 9, which is 130; a tier 10 SPG with rank 3
// would reach 14 and is held at 12, which is 183. at() uses this for the gun's name and
// gunProfile() for its figures, so the two agree.
int caliberOf(const Vehicle &v, const Module &gun)
{
    static const int calibers[] = {20, 37, 45, 57, 75, 85, 100, 105, 122, 130, 152, 155, 183};
    int step = v.tier - 1 + gun.rank;
    if (v.type == u"SPG" || v.type == u"AT-SPG")
        step += 2;
    return calibers[qBound(0, step, 12)];
}

// Seeded by the gun's id, so a gun keeps its figures whatever else is mounted. The shells are
// appended to ammo, which the caller passes in empty. A calibre of 130 gives a reload between
// about 9.6 and 12.1 seconds; the fire rate is worked out from the rounded reload, so 10 seconds
// show as 6 rounds a minute.
QJsonObject gunProfile(const Vehicle &v, const Module &gun, quint64 seed, bool ru, QJsonArray *ammo)
{
    Rng rng(mix(seed ^ ModuleSalt, quint64(gun.id)));
    const int caliber = caliberOf(v, gun);
    const double reload = round2(1.5 + caliber / 16.0 + rng.real(0.0, 2.5));
    const double aim = round1(1.4 + rng.real(0.0, 1.8));
    const double fireRate = round2(60.0 / reload);
    const double dispersion = round2(rng.real(0.30, 0.56));

    // One shell kind in 10 % of the guns, two in 30 %, three in 50 % and four in 10 %.
    const int shells = [&] {
        const int r = rng.range(1, 10);
        return r == 1 ? 1 : r <= 4 ? 2 : r <= 9 ? 3 : 4;
    }();
    for (int i = 0; i < shells; ++i) {
        // The first shell draws no position and starts as armour-piercing, though the 4 % chance
        // below can still change it. Later shells may repeat a kind.
        QString type = shellTypes().at(i == 0 ? 0 : rng.range(0, 3));
        if (rng.chance(0.04))
            type = u"HIGH_EXPLOSIVE_PREMIUM"_s; // a shell kind the app does not know
        // The prefix also catches the premium kind set above, which then gets the high damage and
        // low penetration of high explosive.
        const bool he = type.startsWith(u"HIGH_EXPLOSIVE");
        const int damage = int(caliber * (he ? 2.9 : 2.2) + rng.range(0, 20));
        const int pen = int(caliber * (type == u"ARMOR_PIERCING_CR" ? 1.7 : he ? 0.5 : 1.35)
                            + rng.range(0, 15));
        // Lowest, average and highest value, a quarter to either side: a damage of 200 becomes
        // 150, 200, 250.
        ammo->append(QJsonObject{
            {u"type"_s, type},
            {u"damage"_s, QJsonArray{int(damage * 0.75), damage, int(damage * 1.25)}},
            {u"penetration"_s, QJsonArray{int(pen * 0.75), pen, int(pen * 1.25)}},
        });
    }
    // Values in a braced list are evaluated from left to right, so the draws below follow the
    // order of the members, and moving one changes the figures.
    return QJsonObject{
        {u"name"_s, ru ? gun.nameRu : gun.nameEn},
        {u"fire_rate"_s, fireRate},
        {u"aim_time"_s, aim},
        {u"reload_time"_s, reload},
        {u"caliber"_s, caliber},
        {u"dispersion"_s, dispersion},
        {u"traverse_speed"_s, rng.range(18, 52)},
        {u"move_up_arc"_s, rng.range(12, 25)},
        {u"move_down_arc"_s, rng.range(4, 10)},
        {u"weight"_s, caliber * 14 + rng.range(0, 400)},
        {u"tier"_s, gun.tier},
    };
}

} // namespace

QString moduleTypeName(ModuleKind kind)
{
    switch (kind) {
    case ModuleKind::Gun: return u"vehicleGun"_s;
    case ModuleKind::Turret: return u"vehicleTurret"_s;
    case ModuleKind::Engine: return u"vehicleEngine"_s;
    case ModuleKind::Chassis: return u"vehicleChassis"_s;
    case ModuleKind::Radio: return u"vehicleRadio"_s;
    }
    return {};
}

// The chassis goes by suspension_id here, although moduleTypeName() calls it vehicleChassis.
QString moduleParamName(ModuleKind kind)
{
    switch (kind) {
    case ModuleKind::Gun: return u"gun_id"_s;
    case ModuleKind::Turret: return u"turret_id"_s;
    case ModuleKind::Engine: return u"engine_id"_s;
    case ModuleKind::Chassis: return u"suspension_id"_s;
    case ModuleKind::Radio: return u"radio_id"_s;
    }
    return {};
}

// The pointer leads into this vehicle's own list, so it is good only while this object lives and
// the list is unchanged. An id of another vehicle gives null.
const Module *Vehicle::module(qint64 id) const
{
    for (const Module &m : modules) {
        if (m.id == id)
            return &m;
    }
    return nullptr;
}

// Null when the vehicle has no module of the kind, as with the turret of an AT-SPG or SPG.
const Module *Vehicle::stock(ModuleKind kind) const
{
    for (const Module &m : modules) {
        if (m.kind == kind && m.isDefault)
            return &m;
    }
    return nullptr;
}

// A negative count becomes an empty world. The upper bound also keeps tank ids far below the
// made-up predecessor ids in record().
VehicleWorld::VehicleWorld(quint64 seed, int count) : m_seed(seed), m_count(qBound(0, count, 100000)) {}

const QStringList &VehicleWorld::nationCodes()
{
    static const QStringList codes = {u"ussr"_s, u"usa"_s, u"uk"_s, u"china"_s, u"germany"_s, u"france"_s,
                                      u"japan"_s, u"czech"_s, u"sweden"_s, u"poland"_s, u"italy"_s};
    return codes;
}

// Vehicles are dealt to the nations in turn, and the id packs the serial above bit 8, the nation
// into bits 4 to 7 and a 1 into the lowest four. Index 12 is nation 1 with serial 2: 512 + 16 + 1
// = 529. The index is not checked against a world's size.
qint64 VehicleWorld::tankIdAt(int index)
{
    const int nations = int(nationCodes().size());
    const qint64 nation = index % nations;
    qint64 serial = index / nations + 1;
    // Serials 1 and 232 of the first nation change places, so index 0 gets id 59393 and index 2541
    // gets 257. A swap rather than a plain replacement keeps the ids unique.
    if (nation == 0) {
        if (serial == 1)
            serial = FirstVehicleSerial;
        else if (serial == FirstVehicleSerial)
            serial = 1;
    }
    return (serial << 8) | (nation << 4) | 1;
}

int VehicleWorld::indexOf(qint64 tankId) const
{
    // Undoes tankIdAt(): 529 has the low bits 1, nation 1 and serial 2, which leads back to (2 -
    // 1) * 11 + 1 = 12. Ids that the packing cannot produce are turned away first.
    if (tankId <= 0 || (tankId & 0xF) != 1)
        return -1;
    const int nations = int(nationCodes().size());
    const qint64 nation = (tankId >> 4) & 0xF;
    qint64 serial = tankId >> 8;
    if (nation >= nations || serial < 1)
        return -1;
    // The same swap again, since swapping twice restores the serial. Both places must change
    // together.
    if (nation == 0) {
        if (serial == FirstVehicleSerial)
            serial = 1;
        else if (serial == 1)
            serial = FirstVehicleSerial;
    }
    const qint64 index = (serial - 1) * nations + nation;
    // Compared in 64 bits before the cast, so a huge id cannot wrap round to a valid index.
    return index < m_count ? int(index) : -1;
}

std::optional<Vehicle> VehicleWorld::byId(qint64 tankId) const
{
    const int index = indexOf(tankId);
    if (index < 0)
        return std::nullopt;
    return at(index);
}

Vehicle VehicleWorld::at(int index) const
{
    Rng rng(mix(m_seed ^ VehicleSalt, quint64(index)));
    Vehicle v;
    v.index = index;
    v.tankId = tankIdAt(index);
    v.nation = index % int(nationCodes().size());

    static const QStringList types = {u"lightTank"_s, u"mediumTank"_s, u"heavyTank"_s, u"AT-SPG"_s, u"SPG"_s};
    const int t = rng.range(0, 99);
    v.type = types.at(t < 20 ? 0 : t < 45 ? 1 : t < 65 ? 2 : t < 85 ? 3 : 4);
    v.tier = v.type == u"SPG" ? rng.range(2, 10) : rng.range(1, 10);
    v.premium = v.tier > 1 && rng.chance(0.1);
    if (index == 0) {
        // The vehicle with notes under the alias: a full tree to explore.
        v.type = u"heavyTank"_s;
        v.tier = 8;
        v.premium = false;
    }

    const Family &family = rng.pick(families().at(v.nation));
    const qint64 serial = v.tankId >> 8;
    const QString number = QString::number(qint64(v.tier) * 10 + serial % 10);
    const QString suffix = serial >= 10 ? QString(QChar(u'A' + int((serial / 10) % 26))) : QString();
    const QString tail = v.premium ? u" Premium"_s : QString();
    v.nameEn = family.longEn + number + suffix + tail;
    v.nameRu = family.longRu + number + suffix + (v.premium ? u" Премиум"_s : QString());
    v.shortEn = family.shortEn + number + suffix;
    v.shortRu = family.shortRu + number + suffix;
    v.shortNameNull = index != 0 && rng.chance(0.04);

    // Module tree: ids are unique over the world; rank 0 of each kind is stock.
    qint64 nextId = qint64(index + 1) * 32;
    const ModuleKind kinds[] = {ModuleKind::Gun, ModuleKind::Turret, ModuleKind::Engine,
                                ModuleKind::Chassis, ModuleKind::Radio};
    int kindCount[ModuleKindCount] = {};
    for (ModuleKind kind : kinds) {
        static const int firstVehicleCounts[ModuleKindCount] = {3, 2, 2, 3, 2};
        const int drawn = counts(kind, v.type, v.tier, rng);
        const int n = index == 0 ? firstVehicleCounts[int(kind)] : drawn;
        kindCount[int(kind)] = n;
        for (int rank = 0; rank < n; ++rank) {
            Module m;
            m.id = nextId++;
            m.kind = kind;
            m.rank = rank;
            m.isDefault = rank == 0;
            m.tier = qBound(1, v.tier - (n - 1) + rank, 10);
            m.priceXp = rank == 0 ? 0 : m.tier * 420 * rank + rng.range(0, 9) * 10;
            m.priceCredit = rank == 0 ? 0 : m.tier * m.tier * 900 * (rank + 1) + rng.range(0, 9) * 100;
            const QString code = QString::number(rng.range(1, 99));
            switch (kind) {
            case ModuleKind::Gun: {
                const int cal = caliberOf(v, m);
                m.nameEn = u"%1 mm Gun %2-%3"_s.arg(cal).arg(family.shortEn.left(2).trimmed(), code);
                m.nameRu = u"%1 мм орудие %2-%3"_s.arg(cal).arg(family.shortRu.left(2).trimmed(), code);
                break;
            }
            case ModuleKind::Turret:
                m.nameEn = u"%1 turret mod. %2"_s.arg(v.shortEn).arg(rank + 1);
                m.nameRu = u"Башня %1 обр. %2"_s.arg(v.shortRu).arg(rank + 1);
                break;
            case ModuleKind::Engine:
                m.nameEn = u"V-%1 engine"_s.arg(code);
                m.nameRu = u"Двигатель В-%1"_s.arg(code);
                break;
            case ModuleKind::Chassis:
                m.nameEn = u"%1 suspension %2"_s.arg(v.shortEn).arg(rank + 1);
                m.nameRu = u"Ходовая %1 %2"_s.arg(v.shortRu).arg(rank + 1);
                break;
            case ModuleKind::Radio:
                m.nameEn = u"%1R radio"_s.arg(code);
                m.nameRu = u"Радиостанция %1Р"_s.arg(code);
                break;
            }
            v.modules.append(m);
        }
    }
    // Chains: each module leads to the next of its kind; the second turret
    // leads to the top gun, and the second chassis to the top engine, so those
    // picks need the better turret or chassis first.
    auto idOf = [&](ModuleKind kind, int rank) -> qint64 {
        for (const Module &m : v.modules) {
            if (m.kind == kind && m.rank == rank)
                return m.id;
        }
        return 0;
    };
    for (Module &m : v.modules) {
        const int n = kindCount[int(m.kind)];
        if (m.rank + 1 < n)
            m.next.append(idOf(m.kind, m.rank + 1));
        if (m.kind == ModuleKind::Turret && m.rank == 1 && kindCount[int(ModuleKind::Gun)] > 1)
            m.next.append(idOf(ModuleKind::Gun, kindCount[int(ModuleKind::Gun)] - 1));
        if (m.kind == ModuleKind::Chassis && m.rank == 1 && kindCount[int(ModuleKind::Engine)] > 1)
            m.next.append(idOf(ModuleKind::Engine, kindCount[int(ModuleKind::Engine)] - 1));
    }
    return v;
}

QString VehicleWorld::bigIcon(const Vehicle &v, const QString &base) const
{
    return base + u"/images/vehicles/big/"_s + nationCodes().at(v.nation) + u'-' + QString::number(v.tankId)
           + u".png"_s;
}

QString VehicleWorld::description(const Vehicle &v, bool ru) const
{
    // The language is not part of the seed, so both languages draw the same positions. The two
    // lists must keep equal length and matching order to say the same thing.
    Rng rng(mix(m_seed ^ VehicleSalt ^ 0xDE5Cull, quint64(v.index)));
    static const QStringList en = {
        u"Developed late in the war as a replacement for earlier designs."_s,
        u"Only a handful of prototypes were built before the project was cancelled."_s,
        u"Known for its reliable engine and forgiving handling."_s,
        u"The design traded armour for speed and a low silhouette."_s,
        u"Crews praised its gun but complained about the cramped fighting compartment."_s,
    };
    static const QStringList ru_ = {
        u"Разработан в конце войны на замену ранним машинам."_s,
        u"До закрытия проекта успели построить лишь несколько прототипов."_s,
        u"Известен надёжным двигателем и простым управлением."_s,
        u"Конструкторы пожертвовали бронёй ради скорости и низкого силуэта."_s,
        u"Экипажи хвалили орудие, но жаловались на тесное боевое отделение."_s,
    };
    const QStringList &lines = ru ? ru_ : en;
    const QString kind = typeLabel(v.type, ru);
    QString text = ru ? u"%1 — %2 %3 уровня. "_s.arg(v.nameRu, kind).arg(v.tier)
                      : u"The %1 is a tier %2 %3. "_s.arg(v.nameEn).arg(v.tier).arg(kind);
    text += lines.at(rng.range(0, 4)) + u' ' + lines.at(rng.range(0, 4));
    return text;
}

QJsonObject VehicleWorld::record(const Vehicle &v, bool ru, const QString &base) const
{
    Rng rng(mix(m_seed ^ VehicleSalt ^ 0x9EC0ull, quint64(v.index)));
    const QString nation = nationCodes().at(v.nation);
    const QString imageName = nation + u'-' + QString::number(v.tankId) + u".png"_s;

    QJsonObject tree;
    QJsonObject kindLists;
    for (const Module &m : v.modules) {
        // A module at the end of its chain reports null instead of an empty list.
        QJsonArray next;
        for (qint64 n : m.next)
            next.append(n);
        tree.insert(QString::number(m.id), QJsonObject{
            {u"module_id"_s, m.id},
            {u"name"_s, ru ? m.nameRu : m.nameEn},
            {u"type"_s, moduleTypeName(m.kind)},
            {u"is_default"_s, m.isDefault},
            {u"next_modules"_s, next.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(next)},
            {u"next_tanks"_s, QJsonValue::Null},
            {u"price_xp"_s, m.priceXp},
            {u"price_credit"_s, m.priceCredit},
        });
    }
    // Keeps the order of the module list, so the stock module comes first. A vehicle without a
    // turret gets an empty list.
    auto idsOf = [&](ModuleKind kind) {
        QJsonArray ids;
        for (const Module &m : v.modules) {
            if (m.kind == kind)
                ids.append(m.id);
        }
        return ids;
    };

    const bool starting = v.tier == 1 && !v.premium;
    // A vehicle has a price in credits or in gold, and the other stays null. One premium vehicle
    // in ten has neither.
    QJsonValue priceCredit = QJsonValue::Null;
    QJsonValue priceGold = QJsonValue::Null;
    if (v.premium) {
        if (!rng.chance(0.1))
            priceGold = v.tier * 1250 + rng.range(0, 4) * 250;
    } else {
        // The cast comes before the division, so the price is cut down to whole hundreds: tier 5
        // gives 181250 and then 181200.
        priceCredit = starting ? 0 : int(std::pow(double(v.tier), 3.0) * 1450) / 100 * 100;
    }
    QJsonValue pricesXp = QJsonValue::Null;
    if (!starting && !v.premium) {
        const int nations = int(nationCodes().size());
        // The predecessor is the same nation's vehicle one serial earlier in index order: index 12
        // names index 1, id 273. The first eleven have none and name an id outside the world: with
        // 100000 vehicles the ids stay below 2.4 million, while the offset alone is 16777216.
        const qint64 parent = v.index >= nations ? tankIdAt(v.index - nations) : v.tankId + 0x1000000;
        pricesXp = QJsonObject{{QString::number(parent), v.tier * v.tier * 820 + rng.range(0, 99) * 10}};
    }

    static const QStringList crewRoles = {u"commander"_s, u"gunner"_s, u"driver"_s, u"radioman"_s, u"loader"_s};
    QJsonArray crew;
    // The crew takes the roles from the front of the list, so commander, gunner and driver are
    // there at any size.
    const int crewSize = rng.range(3, 5);
    for (int i = 0; i < crewSize; ++i)
        crew.append(QJsonObject{{u"member_id"_s, crewRoles.at(i)}, {u"roles"_s, QJsonArray{crewRoles.at(i)}}});

    // Left empty on purpose: profile() fills each empty place with the stock module.
    ModulePick stockPick{};
    // The tag joins the nation's first letter, the serial and the short name with its spaces
    // turned into underscores: a short name of "Obj. 82X" for index 0 gives U232_Obj._82X.
    return QJsonObject{
        {u"tank_id"_s, v.tankId},
        {u"name"_s, v.name(ru)},
        {u"short_name"_s, v.shortNameNull ? QJsonValue(QJsonValue::Null) : QJsonValue(v.shortName(ru))},
        {u"nation"_s, nation},
        {u"type"_s, v.type},
        {u"tier"_s, v.tier},
        {u"is_premium"_s, v.premium},
        {u"is_gift"_s, v.premium && v.tier <= 3},
        {u"tag"_s, QString(nation.left(1).toUpper() + QString::number(v.tankId >> 8) + u"_"_s
                               + v.shortEn.simplified().replace(u' ', u'_'))},
        {u"images"_s, QJsonObject{
            {u"big_icon"_s, bigIcon(v, base)},
            {u"small_icon"_s, QString(base + u"/images/vehicles/small/"_s + imageName)},
            {u"contour_icon"_s, QString(base + u"/images/vehicles/contour/"_s + imageName)},
        }},
        {u"price_credit"_s, priceCredit},
        {u"price_gold"_s, priceGold},
        {u"prices_xp"_s, pricesXp},
        {u"description"_s, description(v, ru)},
        {u"modules_tree"_s, tree},
        {u"guns"_s, idsOf(ModuleKind::Gun)},
        {u"turrets"_s, idsOf(ModuleKind::Turret)},
        {u"engines"_s, idsOf(ModuleKind::Engine)},
        {u"suspensions"_s, idsOf(ModuleKind::Chassis)},
        {u"radios"_s, idsOf(ModuleKind::Radio)},
        {u"crew"_s, crew},
        {u"provisions"_s, QJsonArray{1000 + v.tier, 2000 + v.tier * 3}},
        {u"default_profile"_s, profile(v, stockPick, ru)},
    };
}

// Works out the figures of the vehicle with the given modules. The picks come by value, so filling
// the gaps leaves the caller's array alone. They must belong to this vehicle, which is not checked
// here, and after the loop only the turret can still be null.
QJsonObject VehicleWorld::profile(const Vehicle &v, ModulePick pick, bool ru) const
{
    for (int k = 0; k < ModuleKindCount; ++k) {
        if (!pick[k])
            pick[k] = v.stock(ModuleKind(k));
    }
    // Seeded by the vehicle, and its draws do not depend on the picks, so hull figures stay the
    // same when a module is changed.
    Rng rng(mix(m_seed ^ VehicleSalt ^ 0xB0D1ull, quint64(v.index)));
    // Grows from 1.0 at tier 1 to 3.8 at tier 8 and 4.6 at tier 10, and scales most weights and
    // strengths below.
    const double tierScale = 0.6 + v.tier * 0.4;

    QJsonArray ammo;
    const QJsonObject gun = gunProfile(v, *pick[int(ModuleKind::Gun)], m_seed, ru, &ammo);

    // Hull figures come from the vehicle alone.
    const int hullHp = int(90 * tierScale * (v.type == u"heavyTank" ? 1.6 : v.type == u"SPG" ? 0.7 : 1.0))
                       + rng.range(0, 9) * 10;
    const int hullWeight = int(4000 * tierScale) + rng.range(0, 40) * 100;
    const double armorScale = v.type == u"heavyTank" ? 1.8 : v.type == u"AT-SPG" ? 1.5
                              : v.type == u"mediumTank" ? 1.1 : v.type == u"SPG" ? 0.3 : 0.6;
    // A tier 8 heavy tank starts at 20 * 3.8 * 1.8, cut to 136, plus up to 15. From 136 the sides
    // get 95 and the rear 68.
    const int front = int(20 * tierScale * armorScale) + rng.range(0, 15);
    const QJsonObject hullArmor{{u"front"_s, front}, {u"sides"_s, int(front * 0.7)}, {u"rear"_s, int(front * 0.5)}};

    QJsonObject turret;
    QJsonValue turretArmor = QJsonValue::Null;
    int turretHp = 0;
    int turretWeight = 0;
    // Turret armour builds on the hull's front: 136 with a turret of rank 1 becomes 156, plus up
    // to 10. The figures drawn here come from the turret's id.
    if (const Module *t = pick[int(ModuleKind::Turret)]) {
        Rng tr(mix(m_seed ^ ModuleSalt, quint64(t->id)));
        turretHp = int(40 * tierScale) + t->rank * 40 + tr.range(0, 5) * 10;
        turretWeight = int(1500 * tierScale) + t->rank * 600 + tr.range(0, 9) * 50;
        const int tf = int(front * (1.0 + 0.15 * t->rank)) + tr.range(0, 10);
        turretArmor = QJsonObject{{u"front"_s, tf}, {u"sides"_s, int(tf * 0.75)}, {u"rear"_s, int(tf * 0.55)}};
        turret = QJsonObject{
            {u"name"_s, ru ? t->nameRu : t->nameEn},
            {u"hp"_s, turretHp},
            {u"traverse_left_arc"_s, 180},
            {u"traverse_right_arc"_s, 180},
            {u"view_range"_s, 300 + v.tier * 8 + t->rank * 15 + tr.range(0, 4) * 5},
            {u"weight"_s, turretWeight},
            {u"tier"_s, t->tier},
        };
    } else {
        // A casemate: the gun is fixed in the hull.
        const int arc = rng.range(8, 15);
        // Hit points and weight are 0 so that the totals below count the hull alone, and the
        // turret armour stays null.
        turret = QJsonObject{
            {u"name"_s, v.name(ru)},
            {u"hp"_s, 0},
            {u"traverse_left_arc"_s, arc},
            {u"traverse_right_arc"_s, arc},
            {u"view_range"_s, 320 + v.tier * 8 + rng.range(0, 4) * 5},
            {u"weight"_s, 0},
            {u"tier"_s, v.tier},
        };
    }

    const Module &e = *pick[int(ModuleKind::Engine)];
    // Engine, chassis and radio each have a generator seeded by their id, so changing one does not
    // shift the draws of another.
    Rng er(mix(m_seed ^ ModuleSalt, quint64(e.id)));
    // Each rank adds 18 %: a second engine at tier 8 gives 120 * 3.8 * 1.18, cut to 538, plus up
    // to 80.
    const int power = int(120 * tierScale * (1.0 + 0.18 * e.rank)) + er.range(0, 8) * 10;
    static const int fireChances[] = {10, 12, 15, 20};
    const int engineWeight = 400 + int(power * 0.9) + er.range(0, 9) * 20;
    const QJsonObject engine{
        {u"name"_s, ru ? e.nameRu : e.nameEn},
        {u"power"_s, power},
        {u"fire_chance"_s, fireChances[er.range(0, 3)]},
        {u"weight"_s, engineWeight},
        {u"tier"_s, e.tier},
    };

    const Module &s = *pick[int(ModuleKind::Chassis)];
    Rng sr(mix(m_seed ^ ModuleSalt, quint64(s.id)));
    const int suspWeight = int(2500 * tierScale) + s.rank * 500 + sr.range(0, 9) * 50;
    const int gunWeight = gun.value(u"weight"_s).toInt();
    const int weight = hullWeight + suspWeight + engineWeight + turretWeight + gunWeight;
    // The limit follows the weight of the current picks, before the radio is added. Even the stock
    // chassis leaves 5 %, about 365 for the lightest vehicle, and a radio weighs at most 200, so
    // the finished vehicle stays within its limit.
    const int loadLimit = int(weight * (1.05 + 0.1 * s.rank)) + sr.range(0, 9) * 100;
    const QJsonObject suspension{
        {u"name"_s, ru ? s.nameRu : s.nameEn},
        {u"load_limit"_s, loadLimit},
        {u"traverse_speed"_s, 20 + s.rank * 4 + sr.range(0, 20)},
        {u"weight"_s, suspWeight},
        {u"tier"_s, s.tier},
    };

    const Module &r = *pick[int(ModuleKind::Radio)];
    Rng rr(mix(m_seed ^ ModuleSalt, quint64(r.id)));
    const int radioWeight = 40 + rr.range(0, 16) * 10;
    const QJsonObject radio{
        {u"name"_s, ru ? r.nameRu : r.nameEn},
        {u"signal_range"_s, 250 + v.tier * 30 + r.rank * 80 + rr.range(0, 10) * 10},
        {u"weight"_s, radioWeight},
        {u"tier"_s, r.tier},
    };

    const double topSpeed = v.type == u"lightTank" ? 70 : v.type == u"mediumTank" ? 55
                            : v.type == u"heavyTank" ? 40 : v.type == u"AT-SPG" ? 45 : 38;
    // Power per 1000 of total weight. With a power of 538 and a weight of 50000 this is 10.76, and
    // the speed 18 + 17.2 is cut to 35, below the heavy tank's cap of 40.
    const double specific = power * 1000.0 / (weight + radioWeight);
    const int forward = int(qMin(topSpeed, 18.0 + specific * 1.6));

    // Going backward is a third of the forward speed but at least 8, which matters below a forward
    // speed of 24. The ammunition count falls by half the calibre: 130 leaves 55, plus up to 10.
    return QJsonObject{
        {u"tank_id"_s, v.tankId},
        {u"speed_forward"_s, forward},
        {u"speed_backward"_s, qMax(8, forward / 3)},
        {u"hp"_s, hullHp + turretHp},
        {u"hull_hp"_s, hullHp},
        {u"hull_weight"_s, hullWeight},
        {u"weight"_s, weight + radioWeight},
        {u"max_weight"_s, loadLimit},
        {u"max_ammo"_s, qMax(12, 120 - gun.value(u"caliber"_s).toInt() / 2 + rng.range(0, 10))},
        {u"armor"_s, QJsonObject{{u"hull"_s, hullArmor}, {u"turret"_s, turretArmor}}},
        {u"gun"_s, gun},
        {u"ammo"_s, ammo},
        {u"turret"_s, turret},
        {u"engine"_s, engine},
        {u"suspension"_s, suspension},
        {u"radio"_s, radio},
    };
}

// One vehicle's notes answer only under the alias; its own id gets an empty list. Picture names
// use the owner's id, not the alias that was asked for.
QJsonValue VehicleWorld::notes(qint64 id, bool ru, const QString &base) const
{
    qint64 owner = id;
    if (id == NotesAlias)
        owner = NotesOwner;
    else if (id == NotesOwner)
        return QJsonArray(); // kept under the alias
    // The index serves only as a test that the vehicle exists in this world; an unknown id gets an
    // empty list, not null.
    const int index = indexOf(owner);
    if (index < 0)
        return QJsonArray();
    Rng rng(mix(m_seed ^ NotesSalt, quint64(owner)));
    const int roll = rng.range(0, 99);
    // Of the other vehicles 5 % answer null, 15 % an empty list and 80 % one to six items. The
    // aliased one skips both checks, so it has notes under any seed.
    if (owner != NotesOwner) {
        if (roll < 5)
            return QJsonValue::Null;
        if (roll < 20)
            return QJsonArray();
    }
    static const QStringList en = {
        u"Keep moving: the armour will not save you from artillery."_s,
        u"The gun has good depression, so use ridges and hull-down positions whenever you can."_s,
        u"Angle the hull about thirty degrees to the enemy to make the most of the frontal plate; the lower plate stays weak and experienced players will aim for it, so keep it hidden behind cover or terrain wherever possible."_s,
        u"Fire from the second line and let the heavier vehicles take the hits."_s,
        u"The ammunition rack sits behind the driver; frontal hits often damage it."_s,
    };
    static const QStringList ruLines = {
        u"Не стойте на месте: броня не спасёт от артиллерии."_s,
        u"У орудия хорошие углы склонения, пользуйтесь складками местности."_s,
        u"Доворачивайте корпус примерно на тридцать градусов к противнику, чтобы лучше использовать лобовой лист; нижняя деталь остаётся слабой, и опытные игроки целятся именно в неё, поэтому прячьте её за укрытиями."_s,
        u"Стреляйте со второй линии и позвольте тяжёлым машинам принимать урон."_s,
        u"Боеукладка расположена за механиком-водителем; попадания в лоб часто её повреждают."_s,
    };
    // Both languages make the same draws, so an item has the same form and line number in each, as
    // long as the lists stay parallel.
    const QStringList &lines = ru ? ruLines : en;
    QJsonArray items;
    const int n = owner == NotesOwner ? 5 : rng.range(1, 6);
    for (int i = 0; i < n; ++i) {
        const QString picture = base + u"/images/wiki/"_s + QString::number(owner) + u'_' + QString::number(i)
                                + u".png"_s;
        // The aliased vehicle alternates 0 and 1: text, picture, text, picture, text. For the
        // others 20 % are a picture with empty text, 10 % a picture without the text member, 10 %
        // have both, and 60 % are text with an empty picture address.
        const int kind = owner == NotesOwner ? (i % 2) : rng.range(0, 9);
        if (kind == 1 || kind == 2) {
            items.append(QJsonObject{{u"text"_s, QString()}, {u"img"_s, picture}});
        } else if (kind == 3) {
            items.append(QJsonObject{{u"img"_s, picture}}); // no text member at all
        } else if (kind == 4) {
            items.append(QJsonObject{{u"text"_s, lines.at(rng.range(0, 4))}, {u"img"_s, picture}});
        } else {
            items.append(QJsonObject{{u"text"_s, lines.at(rng.range(0, 4))}, {u"img"_s, QString()}});
        }
    }
    return items;
}

} // namespace demo
