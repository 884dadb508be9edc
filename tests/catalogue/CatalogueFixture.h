#pragma once

// Small helpers shared by the catalogue tests: the recorded vehicle list, a
// stored catalogue, and the ids a grid shows.

#include "CatalogueScreen.h"
#include "HullbookProgress.h"
#include "TestServices.h"

#include "cache/DataCache.h"
#include "json/Json.h"
#include "services/UserDefaults.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace Fixture {

inline QString dataPath(const QString &name)
{
    return qEnvironmentVariable("IRONVALE_TEST_DATA") + QStringLiteral("/catalogue/") + name;
}

inline QJsonObject readJson(const QString &name)
{
    QFile file(dataPath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(file.fileName()));
    return Json::parse(file.readAll()).toObject();
}

// The recorded vehicle list: 11 vehicles, ids 1 to 11.
inline QJsonObject vehicles() { return readJson(QStringLiteral("vehicles.json")); }

// A catalogue stored as a completed download leaves it.
inline void storeCatalogue(TestServices &t, const QJsonObject &document)
{
    t.cache.save(DataCache::Hullbook, document);
    t.cache.waitForWrites();
    t.defaults.setObject(UserDefaults::HullbookCount, qint64(document.size()));
}

// A catalogue screen as the tab opens it (set-up run), on tab 2, counting its
// download pages in the test's own `progress`.
inline CatalogueScreen *openCatalogue(TestServices &t, HullbookProgress &progress)
{
    auto *screen = new CatalogueScreen(t.services, progress);
    t.navigator.setCurrentTab(2);
    t.navigator.setRoot(2, screen);
    return screen;
}

inline QList<int> ids(const QJsonArray &records)
{
    QList<int> out;
    for (const QJsonValue &r : records)
        out.append(int(Json::integer(r.toObject().value(QStringLiteral("tank_id")), -1)));
    return out;
}

inline QList<int> shownIds(const CatalogueScreen &screen) { return ids(screen.grid()->visibleRecords()); }

// One page of a vehicle list of `total` vehicles with ids 1..total, 100 a page,
// pages numbered from 1 (page 0 answers like page 1).
inline QJsonObject page(int pageNo, int total)
{
    QJsonObject data;
    const int first = (qMax(pageNo, 1) - 1) * 100 + 1;
    for (int id = first; id <= qMin(total, first + 99); ++id)
        data.insert(QString::number(id),
                    QJsonObject{{QStringLiteral("tank_id"), id},
                                {QStringLiteral("name"), QStringLiteral("Vehicle %1").arg(id)},
                                {QStringLiteral("short_name"), QStringLiteral("V%1").arg(id)},
                                {QStringLiteral("nation"), QStringLiteral("ussr")},
                                {QStringLiteral("type"), QStringLiteral("heavyTank")},
                                {QStringLiteral("tier"), 1 + id % 10},
                                {QStringLiteral("is_premium"), false}});
    return {{QStringLiteral("status"), QStringLiteral("ok")},
            {QStringLiteral("meta"), QJsonObject{{QStringLiteral("count"), data.size()},
                                                 {QStringLiteral("total"), total}}},
            {QStringLiteral("data"), data}};
}

} // namespace Fixture
