// The board's loading: each entry's catalogue record, its setup's profile and
// its vehicle's stock profile, from the cache or the server.
#include "ComparisonBoardScreen.h"

#include "BoardLog.h"
#include "UnitRecord.h"
#include "api/GameApi.h"
#include "cache/DataCache.h"
#include "json/Json.h"
#include "services/HttpClient.h"
#include "services/Localizer.h"
#include "services/ProgressOverlay.h"
#include "services/Services.h"

using namespace Qt::StringLiterals;

void ComparisonBoardScreen::load()
{
    for (Entry &entry : m_entries) {
        if (entry.core.isEmpty())
            coreFromCache(entry);
    }
    loadCores();
    for (Entry &entry : m_entries) {
        if (!entry.core.isEmpty())
            requestSetup(entry);
    }
    requestStock();
    rebuild();
    emit boardChanged();
}

bool ComparisonBoardScreen::coreFromCache(Entry &entry)
{
    // The vehicle's own record, else its line of the stored catalogue.
    const DataCache::ReadResult own = services().cache.load(DataCache::vehicleFile(entry.choice.tankId, services().localizer.language()));
    if (own.ok() && Unit::isPresent(own.document.toObject())) {
        entry.core = Unit::core(own.document.toObject());
        coreKnown(entry);
        return true;
    }
    const DataCache::ReadResult hullbook = services().cache.load(DataCache::Hullbook);
    const QJsonObject all = hullbook.document.toObject();
    for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
        const QJsonObject record = it.value().toObject();
        if (Json::text(record.value(u"tank_id"_s)) == entry.choice.tankId) {
            entry.core = record;
            coreKnown(entry);
            return true;
        }
    }
    return false;
}

void ComparisonBoardScreen::loadCores()
{
    QStringList ids;
    QList<int> uids;
    for (Entry &entry : m_entries) {
        if (!entry.core.isEmpty())
            continue;
        entry.loading = true;
        entry.problem.clear();
        uids.append(entry.uid);
        if (!ids.contains(entry.choice.tankId))
            ids.append(entry.choice.tankId);
    }
    if (ids.isEmpty())
        return;
    const GameApi api = services().gameApi();
    const HttpRequest request = api.request(api.encyclopediaHost(), api.encyclopediaKey(), GameApi::VehiclesPath,
                                            {{u"language"_s, api.language()},
                                             {u"tank_id"_s, ids.join(u',')},
                                             {u"fields"_s, GameApi::VehicleListFields}});
    services().http.send(
        request, this, [this, uids](const QJsonValue &document) { onCores(document, uids); },
        [this, uids](const HttpError &error) {
            qCInfo(lcBoard).noquote() << u"Error: %1"_s.arg(error.message);
            for (int uid : uids) {
                const int i = indexOf(uid);
                if (i >= 0 && m_entries[i].core.isEmpty()) {
                    m_entries[i].loading = false;
                    m_entries[i].problem = localizedText(u"Can not load data"_s);
                }
            }
            services().overlay.dismiss();
            rebuild();
            emit boardChanged();
        });
}

void ComparisonBoardScreen::onCores(const QJsonValue &document, const QList<int> &uids)
{
    const QJsonValue data = Json::at(document, u"data"_s);
    if (!data.isObject())
        qCInfo(lcBoard).noquote()
            << u"JSON error message: %1"_s.arg(Json::text(Json::at(document, u"error"_s, u"message"_s)));
    for (int uid : uids) {
        const int i = indexOf(uid);
        if (i < 0 || !m_entries[i].core.isEmpty())
            continue;
        Entry &entry = m_entries[i];
        entry.loading = false;
        const QJsonValue record = Json::at(data, entry.choice.tankId);
        if (!record.isObject()) {
            entry.problem = localizedText(data.isObject() ? u"This vehicle is not in the Hullbook."_s
                                                          : u"Can not load data"_s);
            continue;
        }
        entry.core = record.toObject();
        coreKnown(entry);
        requestSetup(entry);
    }
    requestStock();
    services().overlay.dismiss();
    save();
    rebuild();
    emit boardChanged();
}

void ComparisonBoardScreen::coreKnown(Entry &entry)
{
    const QJsonObject tree = entry.core.value(u"modules_tree"_s).toObject();
    for (const ModuleKindInfo &k : ModuleTree::kinds())
        entry.modules[size_t(k.kind)] = ModuleTree::findModules(tree, k.treeType);
    // Ids of other vehicles (an edited link) fall back to stock; the stock
    // module itself is kept as "stock".
    for (const ModuleKindInfo &k : ModuleTree::kinds()) {
        QString &id = entry.choice.modules[size_t(k.kind)];
        if (id.isNull())
            continue;
        bool known = false;
        for (const ModuleEntry &module : entry.modules[size_t(k.kind)])
            known = known || Json::text(module.value(u"module_id"_s)) == id;
        if (!known) {
            qCInfo(lcBoard).noquote()
                << u"Module %1 is not a %2 of vehicle %3; the stock one is shown"_s.arg(id, k.treeType, entry.choice.tankId);
            id = QString();
        } else if (id == defaultId(entry, k.kind)) {
            id = QString();
        }
    }
}

void ComparisonBoardScreen::requestSetup(Entry &entry)
{
    const auto sent = [&entry](ModuleKind kind) {
        const QString &id = entry.choice.modules[size_t(kind)];
        return id.isNull() ? u""_s : id;
    };
    const HttpRequest request = services().gameApi().vehicleProfileModules(
        entry.choice.tankId, sent(ModuleKind::Radio), sent(ModuleKind::Engine), sent(ModuleKind::Gun),
        sent(ModuleKind::Turret), sent(ModuleKind::Chassis));
    const quint64 serial = ++m_serial;
    const int uid = entry.uid;
    entry.latest = serial;
    entry.loading = true;
    entry.problem.clear();
    services().http.send(
        request, this, [this, uid, serial](const QJsonValue &document) { onSetup(uid, serial, document); },
        [this, uid, serial](const HttpError &error) { onFailure(uid, serial, error); });
}

void ComparisonBoardScreen::requestStock()
{
    QStringList ids;
    for (const Entry &entry : std::as_const(m_entries)) {
        const QString &id = entry.choice.tankId;
        if (!entry.core.isEmpty() && !m_stock.contains(id) && !m_stockPending.contains(id) && !ids.contains(id))
            ids.append(id);
    }
    if (ids.isEmpty())
        return;
    for (const QString &id : std::as_const(ids))
        m_stockPending.insert(id);
    // The profile without modules is the stock setup; one request serves every vehicle.
    services().http.send(
        services().gameApi().vehicleProfile(ids.join(u',')), this,
        [this, ids](const QJsonValue &document) {
            for (const QString &id : ids) {
                m_stockPending.remove(id);
                const QJsonValue profile = Unit::profileOfAnswer(document, id);
                if (profile.isObject())
                    m_stock.insert(id, profile);
            }
            services().overlay.dismiss();
            rebuild();
            emit boardChanged();
        },
        [this, ids](const HttpError &error) {
            qCInfo(lcBoard).noquote() << u"Error: %1"_s.arg(error.message);
            for (const QString &id : ids)
                m_stockPending.remove(id);
            services().overlay.dismiss();
        });
}

void ComparisonBoardScreen::onSetup(int uid, quint64 serial, const QJsonValue &document)
{
    const int i = indexOf(uid);
    // Only the answer to the entry's latest request is shown.
    if (i < 0 || m_entries[i].latest != serial) {
        services().overlay.dismiss();
        return;
    }
    Entry &entry = m_entries[i];
    entry.loading = false;
    const QJsonValue profile = Unit::profileOfAnswer(document, entry.choice.tankId);
    if (profile.isObject()) {
        entry.profile = profile;
        entry.problem.clear();
        if (entry.choice.isStock() && !m_stock.contains(entry.choice.tankId))
            m_stock.insert(entry.choice.tankId, profile);
    } else {
        qCInfo(lcBoard).noquote()
            << u"JSON error message: %1"_s.arg(Json::text(Json::at(document, u"error"_s, u"message"_s)));
        entry.problem = localizedText(u"Can not load data"_s);
    }
    services().overlay.dismiss();
    rebuild();
    emit boardChanged();
}

void ComparisonBoardScreen::onFailure(int uid, quint64 serial, const HttpError &error)
{
    services().overlay.dismiss();
    const int i = indexOf(uid);
    if (i < 0 || m_entries[i].latest != serial)
        return;
    qCInfo(lcBoard).noquote() << u"Error: %1"_s.arg(error.message);
    m_entries[i].loading = false;
    m_entries[i].problem = localizedText(u"Can not load data"_s);
    rebuild();
    emit boardChanged();
}

void ComparisonBoardScreen::retry(int entry)
{
    if (entry < 0 || entry >= count())
        return;
    if (m_entries[entry].core.isEmpty() && !coreFromCache(m_entries[entry])) {
        loadCores();
    } else {
        requestSetup(m_entries[entry]);
        requestStock();
    }
    emit boardChanged();
}
