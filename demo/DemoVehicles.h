#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace demo {

enum class ModuleKind { Gun = 0, Turret, Engine, Chassis, Radio };
inline constexpr int ModuleKindCount = 5;

QString moduleTypeName(ModuleKind kind);   // "vehicleGun", ...
QString moduleParamName(ModuleKind kind);  // "gun_id", ...

struct Module
{
    qint64 id = 0;
    ModuleKind kind = ModuleKind::Gun;
    int rank = 0; // position within its kind, 0 = the stock module
    QString nameEn;
    QString nameRu;
    bool isDefault = false;
    QList<qint64> next;
    int priceXp = 0;
    int priceCredit = 0;
    int tier = 1;
};

// One vehicle of the world, made on demand from the seed and its number.
struct Vehicle
{
    int index = 0;
    qint64 tankId = 0;
    int nation = 0; // index into nationCodes()
    QString type;
    int tier = 1;
    bool premium = false;
    QString nameEn, nameRu;
    bool shortNameNull = false;
    QString shortEn, shortRu;
    QList<Module> modules;

    bool hasTurret() const { return type != u"AT-SPG" && type != u"SPG"; }
    const Module *module(qint64 id) const;
    const Module *stock(ModuleKind kind) const;
    QString name(bool ru) const { return ru ? nameRu : nameEn; }
    QString shortName(bool ru) const { return ru ? shortRu : shortEn; }
};

using ModulePick = std::array<const Module *, ModuleKindCount>;

// The vehicles of a world of the given seed and size. The vehicle with id
// 59393 (the first one) is always there; its notes are kept under 51345.
class VehicleWorld
{
public:
    VehicleWorld(quint64 seed, int count);

    static const QStringList &nationCodes();
    static qint64 tankIdAt(int index);
    int count() const { return m_count; }
    int indexOf(qint64 tankId) const; // -1 when no such vehicle

    Vehicle at(int index) const;
    std::optional<Vehicle> byId(qint64 tankId) const;

    // The vehicle list record (every member; the caller filters `fields`).
    QJsonObject record(const Vehicle &v, bool ru, const QString &base) const;
    // The profile for the picked modules; null entries mean the stock module.
    QJsonObject profile(const Vehicle &v, ModulePick pick, bool ru) const;
    // Notes for the content server: an array, or null. `id` as the app sends it.
    QJsonValue notes(qint64 id, bool ru, const QString &base) const;
    QString bigIcon(const Vehicle &v, const QString &base) const;
    QString description(const Vehicle &v, bool ru) const;

private:
    quint64 m_seed;
    int m_count;
};

} // namespace demo
