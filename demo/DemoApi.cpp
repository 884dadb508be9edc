/*
 * Answers the demo server's requests from the data of a World. handle routes on the path: API
 * methods pass through handleApi, which checks the key and then the rate before it calls the
 * handler, while the scripts run without either check. Store, product, web page and feed content
 * come next, then pictures, and a 404 ends the chain. Handlers return JSON objects, and a bad
 * parameter yields an error object in place of data. The request counts per key are shared between
 * calls and guarded by a mutex.
 */
#include "DemoApi.h"

#include "DemoImages.h"

#include <QDateTime>
#include <QJsonArray>
#include <QMutexLocker>

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace Qt::StringLiterals;

namespace demo {


DemoApi::DemoApi(const World &world, QHash<QString, QString> keys, double rateLimit)
    : m_world(world), m_keys(std::move(keys)), m_rateLimit(rateLimit)
{
}

QString DemoApi::regionOfKey(const QString &key) const
{
    // Needed because value() returns an empty string for a region with no key, so an empty key
    // would match the first such region.
    if (key.isEmpty())
        return {};
    // NA and ASIA share one key; the table order names it.
    static const QStringList table = {u"NA"_s, u"EU"_s, u"RU"_s, u"ASIA"_s};
    for (const QString &r : table) {
        if (m_keys.value(r) == key)
            return r;
    }
    // Regions outside the table are tried in sorted order, since QHash order can differ between
    // runs and a shared key should name the same region each time.
    QStringList others = m_keys.keys();
    std::sort(others.begin(), others.end());
    for (const QString &r : std::as_const(others)) {
        if (m_keys.value(r) == key)
            return r;
    }
    return {};
}

bool DemoApi::rateLimited(const QString &key)
{
    // A limit of zero or less switches limiting off.
    if (m_rateLimit <= 0)
        return false;
    using namespace std::chrono;
    // The steady clock does not jump when the system time is changed, so a window keeps its
    // length.
    const qint64 now = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    QMutexLocker lock(&m_rateMutex);
    auto &slot = m_rate[key];
    // Fixed window: the first request at least a second after the window's start opens a new one
    // and resets the count.
    if (now - slot.first >= 1000) {
        slot.first = now;
        slot.second = 0;
    }
    ++slot.second;
    // The current request is already counted. A limit of 2.5 rounds up to 3, so three requests
    // pass in a window and the fourth is refused; refused ones are counted too but do not prolong
    // the window.
    return slot.second > int(std::ceil(m_rateLimit));
}

Reply DemoApi::handleApi(Handler handler, const Params &params, const QString &base)
{
    const QString key = params.valueOr(u"application_id"_s);
    // Checked before the rate, so unknown keys are turned away here without adding an entry to the
    // rate table.
    if (regionOfKey(key).isEmpty()) {
        // The error carries the key as sent, even if blank, and JSON null when the parameter is
        // absent.
        return Reply::json(errorEnvelope(407, u"INVALID_APPLICATION_ID"_s, u"application_id"_s,
                                         params.has(u"application_id"_s) ? QJsonValue(key)
                                                                          : QJsonValue(QJsonValue::Null)));
    }
    if (rateLimited(key))
        return Reply::json(errors::requestLimitExceeded());
    return Reply::json((this->*handler)(params, base));
}

Reply DemoApi::handle(const QString &method, const QString &path, const Params &params, const QString &base)
{
    // Paths must match whole, trailing slash included. The double slash after vehicleprofile is a
    // separate route, the one that also reads module choices.
    static const QHash<QString, Handler> api = {
        {u"/ivl/encyclopedia/vehicles/"_s, &DemoApi::vehicles},
        {u"/ivl/encyclopedia/vehicleprofile/"_s, &DemoApi::vehicleProfile},
        {u"/ivl/encyclopedia/vehicleprofile//"_s, &DemoApi::vehicleProfileModules},
        {u"/ivl/encyclopedia/achievements/"_s, &DemoApi::achievements},
        {u"/ivl/account/list/"_s, &DemoApi::accountList},
        {u"/ivl/account/info/"_s, &DemoApi::accountInfo},
        {u"/ivl/account/tanks/"_s, &DemoApi::accountTanks},
        {u"/ivl/account/achievements/"_s, &DemoApi::accountAchievements},
        {u"/pbn/clans/list/"_s, &DemoApi::clansList},
        {u"/pbn/clans/info/"_s, &DemoApi::clansInfo},
    };
    static const QHash<QString, Handler> scripts = {
        {u"/api/IVL/getWiki.php"_s, &DemoApi::wiki},
        {u"/api/IVL/getHullbook.php"_s, &DemoApi::hullbook},
        {u"/api/IVL/getGuide.php"_s, &DemoApi::guides},
        {u"/api/IVL/getRss.php"_s, &DemoApi::rss},
    };

    if (const auto it = api.constFind(path); it != api.cend())
        return handleApi(it.value(), params, base);
    // Must follow the table lookup: it catches every other path under these prefixes, so a
    // misspelt method gets a JSON error and not the plain 404.
    if (path.startsWith(u"/ivl/") || path.startsWith(u"/pbn/"))
        return Reply::json(errors::methodNotFound(path));
    if (const auto it = scripts.constFind(path); it != scripts.cend())
        return Reply::json((this->*it.value())(params, base));

    const ContentWorld &content = m_world.content();
    if (path == u"/store/search")
        return Reply::json(content.storeSearch(params.valueOr(u"term"_s), params.valueOr(u"entity"_s), base));
    // Each of these sources may decline the path; the first one with an answer wins.
    if (auto page = content.productPage(path, base))
        return *page;
    if (auto page = content.webPage(path, base))
        return *page;
    if (auto feed = content.feed(path, base))
        return *feed;

    if ((method == u"GET" || method == u"HEAD")
        && (path.endsWith(u".png") || path.startsWith(u"/api/IVL/images/"))) {
        // An empty picture means the path could not be drawn, and the request falls through to the
        // 404.
        const QByteArray png = renderImage(path, m_world.seed());
        if (!png.isEmpty())
            return Reply::png(png);
    }
    return Reply::text(404, "text/plain; charset=utf-8", "Not found\n");
}

// ---- Encyclopedia: vehicles ----------------------------------------------------

QJsonObject DemoApi::vehicles(const Params &p, const QString &base)
{
    const bool ru = wantsRussian(p);
    const VehicleWorld &world = m_world.vehicles();
    qint64 limit = 100;
    // A number out of range is pulled into 1 to 100, not refused: 500 becomes 100 and 0 becomes 1.
    // Only text that is not a number is an error; missing or blank text keeps 100.
    if (const auto text = p.value(u"limit"_s); text && !text->trimmed().isEmpty()) {
        bool ok = false;
        limit = text->trimmed().toLongLong(&ok);
        if (!ok)
            return errors::invalid(u"limit"_s, *text);
        limit = qBound(qint64(1), limit, qint64(100));
    }
    qint64 page = 1;
    if (const auto text = p.value(u"page_no"_s); text && !text->trimmed().isEmpty()) {
        bool ok = false;
        page = text->trimmed().toLongLong(&ok);
        // Unlike limit, a page below 1 is refused and not adjusted.
        if (!ok || page < 1)
            return errors::invalid(u"page_no"_s, *text);
    }
    const FieldFilter filter(p.valueOr(u"fields"_s));

    // An explicit tank_id list narrows the list to those vehicles.
    QList<int> indexes;
    const QStringList ids = p.list(u"tank_id"_s);
    // Taken from the request and not from the indexes found, so a list of only unknown ids gives
    // an empty result instead of all vehicles.
    const bool narrowed = !ids.isEmpty();
    for (const QString &id : ids) {
        const auto v = readId(id);
        if (!v)
            return errors::invalid(u"tank_id"_s, id);
        const int index = world.indexOf(*v);
        // A well-formed id with no vehicle is dropped silently and does not count in the total,
        // while a malformed one ends the request above.
        if (index >= 0)
            indexes.append(index);
    }
    const qint64 total = narrowed ? indexes.size() : world.count();
    // Rounds up: 250 vehicles at 100 a page give (250 + 99) / 100 = 3 pages. The minimum of 1
    // keeps page 1 valid for an empty result.
    const qint64 pages = qMax<qint64>(1, (total + limit - 1) / limit);
    if (page > pages)
        return errors::invalid(u"page_no"_s, QString::number(page));

    QJsonObject data;
    // The page check above keeps this product small and within the total. Page 3 of 250 at 100 a
    // page runs from 200 up to 250, so it holds 50 records.
    const qint64 first = (page - 1) * limit;
    const qint64 last = qMin(total, first + limit);
    for (qint64 i = first; i < last; ++i) {
        // For a narrowed list i is a position in indexes, which holds the world's own index;
        // otherwise i is that index itself.
        const Vehicle v = world.at(narrowed ? indexes.at(i) : int(i));
        QJsonObject record = world.record(v, ru, base);
        if (!filter.isEmpty())
            record = filter.apply(record);
        data.insert(QString::number(v.tankId), record);
    }
    QJsonObject envelope = okEnvelope(data, std::pair<qint64, qint64>{last - first, total});
    // value() returns a copy, so the extended meta has to be inserted back into the envelope or
    // the paging fields would be lost.
    QJsonObject meta = envelope.value(u"meta"_s).toObject();
    meta.insert(u"page_total"_s, pages);
    meta.insert(u"limit"_s, limit);
    meta.insert(u"page"_s, page);
    envelope.insert(u"meta"_s, meta);
    return envelope;
}

QJsonObject DemoApi::vehicleProfile(const Params &p, const QString &)
{
    return profiles(p, false);
}

QJsonObject DemoApi::vehicleProfileModules(const Params &p, const QString &)
{
    return profiles(p, true);
}

// Serves both profile routes. All ids are parsed before a profile is built, so one malformed id
// fails the whole request.
QJsonObject DemoApi::profiles(const Params &p, bool withModules)
{
    const bool ru = wantsRussian(p);
    const VehicleWorld &world = m_world.vehicles();
    const QStringList ids = p.list(u"tank_id"_s);
    if (ids.isEmpty())
        return errors::notSpecified(u"tank_id"_s);
    QList<qint64> tankIds;
    for (const QString &id : ids) {
        const auto v = readId(id);
        if (!v)
            return errors::invalid(u"tank_id"_s, id);
        tankIds.append(*v);
    }
    const FieldFilter filter(p.valueOr(u"fields"_s));

    QJsonObject data;
    for (qint64 id : tankIds) {
        const auto vehicle = world.byId(id);
        if (!vehicle) {
            // An unknown vehicle keeps its key with a null value, where the vehicles method leaves
            // it out.
            data.insert(QString::number(id), QJsonValue::Null);
            continue;
        }
        // Every slot starts as null, and without modules the pick goes to the world unchanged.
        ModulePick pick{};
        if (withModules) {
            // Empty ids mean the stock module of their kind.
            for (int k = 0; k < ModuleKindCount; ++k) {
                const QString param = moduleParamName(ModuleKind(k));
                const QString text = p.valueOr(param).trimmed();
                if (text.isEmpty())
                    continue;
                const auto moduleId = readId(text);
                const Module *m = moduleId ? vehicle->module(*moduleId) : nullptr;
                // The module must belong to this vehicle and be of the kind its parameter names.
                // The same parameters are checked against each known vehicle in the list, so a
                // module that fits only one of several fails the request.
                if (!m || m->kind != ModuleKind(k))
                    return errors::invalid(param, text);
                pick[k] = m;
            }
        }
        QJsonObject profile = world.profile(*vehicle, pick, ru);
        if (!filter.isEmpty())
            profile = filter.apply(profile);
        data.insert(QString::number(id), profile);
    }
    return okEnvelope(data);
}

// ---- Content server: notes and vehicle names -----------------------------------

QJsonObject DemoApi::wiki(const Params &p, const QString &base)
{
    const auto text = p.value(u"id"_s);
    // A missing id and a blank one give the same error; text that is present but unreadable is
    // reported as invalid instead.
    if (!text || text->trimmed().isEmpty())
        return errors::notSpecified(u"id"_s);
    const auto id = readId(*text);
    if (!id)
        return errors::invalid(u"id"_s, *text);
    return QJsonObject{{u"status"_s, u"ok"_s},
                       {u"data"_s, m_world.vehicles().notes(*id, wantsRussian(p, u"localization"_s), base)}};
}

QJsonObject DemoApi::hullbook(const Params &p, const QString &base)
{
    const bool ru = wantsRussian(p, u"localization"_s);
    const VehicleWorld &world = m_world.vehicles();
    QJsonArray data;
    // Malformed and unknown ids are skipped without an error, so the array can be shorter than the
    // list sent, or empty, while the status stays "ok".
    for (const QString &text : p.list(u"id"_s)) {
        const auto id = readId(text);
        if (!id)
            continue;
        const auto v = world.byId(*id);
        if (!v)
            continue;
        data.append(QJsonObject{{u"id"_s, QString::number(v->tankId)},
                                {u"name"_s, v->name(ru)},
                                {u"icon"_s, world.bigIcon(*v, base)}});
    }
    return QJsonObject{{u"status"_s, u"ok"_s}, {u"data"_s, data}};
}

} // namespace demo
