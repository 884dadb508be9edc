#include "PlayerHistoryScreen.h"

#include "services/Device.h"
#include "services/Localizer.h"
#include "services/Services.h"
#include "vocabulary/Vocabulary.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QList<ChartTickList::Line> ticks(const QList<PlayerHistory::Chart::Tick> &list)
{
    QList<ChartTickList::Line> out;
    for (const auto &t : list)
        out.append({t.at, t.text});
    return out;
}

} // namespace

PlayerHistoryScreen::PlayerHistoryScreen(Services &services, QObject *parent)
    : Screen(services, u"PlayerHistoryScreen"_s, u"Ironvale/Players"_s, parent)
    , m_sinceRows(new HistoryFigureList(this))
    , m_dateTicks(new ChartTickList(this))
    , m_valueTicks(new ChartTickList(this))
{
    connect(this, &PlayerHistoryScreen::historyChanged, this, &PlayerHistoryScreen::fillLines);
}

void PlayerHistoryScreen::setPlayer(const QString &region, qint64 accountId, const QString &title,
                                const std::optional<PlayerHistory::Comparison> &comparison)
{
    m_region = region;
    m_accountId = accountId;
    m_comparison = comparison;
    setTitle(title);
    fillLines();
    reload();
}

QLocale PlayerHistoryScreen::dates() const
{
    return PlayerHistory::dateLocale(services().localizer.language());
}

void PlayerHistoryScreen::setUp()
{
    reload();
}

void PlayerHistoryScreen::reload()
{
    const int asked = ++m_asked;
    services().store.snapshots(m_region, m_accountId, this,
                               [this, asked](const LocalStore::Answer<QList<LocalStore::Snapshot>> &a) {
                                   if (asked != m_asked)
                                       return;
                                   m_unavailable = !a.done();
                                   m_snapshots = a.value;
                                   drawChart();
                               });
}

void PlayerHistoryScreen::drawChart()
{
    m_chart = PlayerHistory::chart(m_snapshots, PlayerHistory::measures().at(m_measure),
                                   services().device.isTablet() ? 6 : 4, dates());
    emit historyChanged();
}

QString PlayerHistoryScreen::sinceTitle() const
{
    if (!m_comparison)
        return localizedText(u"Since last time: this is the first visit"_s);
    return localizedText(u"Since %1"_s).arg(PlayerHistory::dateText(m_comparison->since, true, dates()));
}

void PlayerHistoryScreen::fillLines()
{
    m_dateTicks->setLines(ticks(m_chart.dates));
    m_valueTicks->setLines(ticks(m_chart.values));
    if (!m_comparison) {
        m_sinceRows->setLines({});
        return;
    }
    const QLocale locale;
    const PlayerHistory::Since &f = m_comparison->figures;
    const QString none = u"—"_s;
    const auto whole = [&](const std::optional<double> &v) {
        return v ? locale.toString(qint64(std::llround(*v))) : none;
    };
    const auto row = [](const QString &label, const QString &value) {
        return HistoryFigureList::Line{label, value};
    };
    m_sinceRows->setLines({
        row(localizedText(u"Battles"_s),
            f.reset ? localizedText(u"counters went down"_s) : locale.toString(f.battles)),
        row(localizedText(u"Win rate"_s),
            f.winRate ? QString(locale.toString(*f.winRate, 'f', 2) + u" %"_s) : none),
        row(localizedText(u"Average damage"_s), whole(f.averageDamage)),
        row(localizedText(u"Average experience"_s), whole(f.averageXp)),
    });
}

QStringList PlayerHistoryScreen::measureTitles() const
{
    QStringList titles;
    for (PlayerHistory::Measure m : PlayerHistory::measures())
        titles.append(localizedText(PlayerHistory::measureTitle(m)));
    return titles;
}

void PlayerHistoryScreen::selectMeasure(int index)
{
    if (index < 0 || index >= PlayerHistory::measures().size() || index == m_measure)
        return;
    m_measure = index;
    drawChart();
}

QVariantList PlayerHistoryScreen::points() const
{
    QVariantList out;
    for (const auto &p : m_chart.points)
        out.append(QVariantMap{{u"x"_s, p.x}, {u"y"_s, p.y}, {u"label"_s, p.label}});
    return out;
}

QString PlayerHistoryScreen::caption() const
{
    if (m_unavailable)
        return localizedText(u"History is unavailable right now"_s);
    if (m_snapshots.isEmpty())
        return localizedText(u"No snapshots yet"_s);
    return services()
        .localizer.localizedPlural(u"%n snapshot since %1"_s, u"%n snapshots since %1"_s, m_snapshots.size())
        .arg(PlayerHistory::dateText(m_snapshots.first().takenAt, true, dates()));
}
