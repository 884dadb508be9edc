/*
 * Builds and reads vehicle records, which are plain JSON objects. A profile is first cut out of a
 * decoded answer, then make() stores it beside the catalogue entry, and the readers take the parts
 * out again. A missing key or a wrong type gives an empty or undefined result, not an error.
 */
#include "UnitRecord.h"

#include "json/Json.h"

namespace Unit {

UnitRecord make(const QJsonObject &core, const QJsonValue &profile)
{
    UnitRecord record;
    record.insert(Core, core);
    // Inserting an Undefined value stores no key, so profile() then answers Undefined, while a
    // null profile is kept as Null.
    record.insert(VehicleProfile, profile);
    return record;
}

QJsonValue firstProfileOfAnswer(const QJsonValue &document)
{
    const QJsonValue data = Json::at(document, QStringLiteral("data"));
    if (!data.isObject() || data.toObject().isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    // QJsonObject sorts its keys, so with several members "100" comes before "99", whatever their
    // order in the text. The empty case had to be ruled out before this dereference.
    return *data.toObject().constBegin();
}

QJsonValue profileOfAnswer(const QJsonValue &document, const QString &tankId)
{
    return Json::at(document, QStringLiteral("data"), tankId);
}

bool isPresent(const UnitRecord &record)
{
    return record.value(Core).isObject();
}

QJsonObject core(const UnitRecord &record)
{
    return record.value(Core).toObject();
}

QJsonValue profile(const UnitRecord &record)
{
    return record.value(VehicleProfile);
}

QJsonArray wiki(const UnitRecord &record)
{
    return record.value(Wiki).toArray();
}

QString tankId(const UnitRecord &record)
{
    return Json::text(core(record).value(QStringLiteral("tank_id")));
}

QString shortName(const UnitRecord &record)
{
    return Json::text(core(record).value(QStringLiteral("short_name")));
}

QJsonObject modulesTree(const UnitRecord &record)
{
    return core(record).value(QStringLiteral("modules_tree")).toObject();
}

} // namespace Unit
