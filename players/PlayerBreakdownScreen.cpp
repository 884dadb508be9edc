#include "PlayerBreakdownScreen.h"

#include "PlayerStats.h"
#include "PlayerTanks.h"
#include "PlayersLog.h"

#include "api/GameApi.h"
#include "cache/DataCache.h"
#include "json/Json.h"
#include "services/Device.h"
#include "services/HttpClient.h"
#include "services/Services.h"
#include "vocabulary/Vocabulary.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
constexpr PlayerBreakdown::By Bys[] = {PlayerBreakdown::By::Nation, PlayerBreakdown::By::Class,
                                       PlayerBreakdown::By::Tier};
constexpr int BestCount = 10;
} // namespace

PlayerBreakdownScreen::PlayerBreakdownScreen(Services &services, QObject *parent)
    : Screen(services, u"PlayerBreakdownScreen"_s, u"Ironvale/Players"_s, parent)
    , m_rows(new BreakdownGroupList(this))
    , m_bestRows(new BestVehicleList(this))
{
    connect(this, &PlayerBreakdownScreen::breakdownChanged, this, &PlayerBreakdownScreen::fillLines);
}

void PlayerBreakdownScreen::setVehicles(const QString &title, const QJsonArray &records,
                                    const QJsonArray &entries)
{
    setTitle(title);
    m_records = records;
    m_entries = entries;
    const DataCache::ReadResult stored = services().cache.load(DataCache::Hullbook);
    m_catalogue = stored.ok() ? PlayerBreakdown::catalogueIndex(stored.document)
                              : QHash<QString, QJsonObject>();
    regroup();
}

void PlayerBreakdownScreen::setUp()
{
    askForMissing();
}

void PlayerBreakdownScreen::askForMissing()
{
    const QStringList missing = PlayerBreakdown::missingIds(m_records, m_catalogue);
    if (missing.isEmpty() || m_asked)
        return;
    m_asked = true;
    const GameApi api = services().gameApi();
    const HttpRequest request =
        api.request(api.encyclopediaHost(), api.encyclopediaKey(), GameApi::VehiclesPath,
                    {{u"tank_id"_s, missing.join(u","_s)},
                     {u"fields"_s, u"tank_id, name, nation, type, tier"_s}});
    services().http.send(
        request, this,
        [this](const QJsonValue &document) {
            const auto found = PlayerBreakdown::catalogueIndex(Json::at(document, u"data"_s));
            for (auto it = found.constBegin(); it != found.constEnd(); ++it)
                m_catalogue.insert(it.key(), it.value());
            regroup();
        },
        [](const HttpError &error) {
            qCInfo(lcPlayers).noquote() << u"Error: %1"_s.arg(error.message);
        });
}

void PlayerBreakdownScreen::regroup()
{
    m_groups = PlayerBreakdown::groups(m_records, m_catalogue, Bys[m_by]);
    emit breakdownChanged();
}

QStringList PlayerBreakdownScreen::byTitles() const
{
    return {localizedText(u"NATION"_s), localizedText(u"CLASS"_s), localizedText(u"TIER"_s)};
}

void PlayerBreakdownScreen::selectBy(int index)
{
    if (index < 0 || index > 2 || index == m_by)
        return;
    m_by = index;
    regroup();
}

QStringList PlayerBreakdownScreen::columnTitles() const
{
    return {localizedText(u"Group"_s), localizedText(u"Vehicles"_s), localizedText(u"Battles"_s),
            localizedText(u"Win rate"_s)};
}

QString PlayerBreakdownScreen::bestTitle() const
{
    return localizedText(u"Best vehicles by win rate (more than 5 battles)"_s);
}

QJsonArray PlayerBreakdownScreen::namedEntries() const
{
    if (!m_entries.isEmpty())
        return m_entries;
    // The profile has not joined the names yet: those of the catalogue.
    QJsonArray entries;
    for (const QJsonValue record : m_records) {
        const QString id = Json::text(record.toObject().value(u"tank_id"_s));
        const QString name = Json::text(m_catalogue.value(id).value(u"name"_s));
        if (!name.isEmpty())
            entries.append(QJsonObject{{u"body"_s, record}, {u"name"_s, name}});
    }
    return entries;
}

void PlayerBreakdownScreen::fillLines()
{
    qint64 most = 0;
    for (const auto &g : m_groups)
        most = std::max(most, g.battles);
    const QLocale locale;
    QList<BreakdownGroupList::Line> groups;
    for (const auto &g : m_groups) {
        groups.append({localizedText(g.title), locale.toString(g.vehicles), locale.toString(g.battles),
                       locale.toString(g.winRate(), 'f', 2) + u" %"_s,
                       most > 0 ? double(g.battles) / double(most) : 0.0, g.winRate() / 100.0,
                       PlayerTanks::colorForRow(g.winRate())});
    }
    m_rows->setLines(groups);

    const QJsonArray entries = namedEntries();
    QList<BestVehicleList::Line> best;
    for (int index : PlayerTanks::byEfficiency(entries, BestCount)) {
        const QJsonObject entry = entries.at(index).toObject();
        const QJsonObject body = entry.value(u"body"_s).toObject();
        const QString ratio = Json::text(body.value(u"ratio"_s));
        best.append({Json::text(entry.value(u"name"_s)), ratio + u" %"_s,
                     PlayerStats::counterText(Json::at(body, u"statistics"_s, u"battles"_s)),
                     PlayerTanks::colorForRow(ratio.toDouble())});
    }
    m_bestRows->setLines(best);
}
