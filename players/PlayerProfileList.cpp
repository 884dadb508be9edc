#include "PlayerProfileList.h"

#include "PlayerProfileScreen.h"
#include "PlayerTanks.h"

#include "json/Json.h"
#include "lists/ListRules.h"
#include "services/Device.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"
#include "ui/Pictures.h"
#include "vocabulary/Helper.h"
#include "vocabulary/Vocabulary.h"

#include <QLocale>

using namespace Qt::StringLiterals;

PlayerProfileList::PlayerProfileList(PlayerProfileScreen &profile)
    : QAbstractListModel(&profile)
    , m_profile(profile)
{
}

int PlayerProfileList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant PlayerProfileList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Line &line = m_lines.at(index.row());
    switch (role) {
    case HeaderRole:
        return line.row < 0;
    case SectionRole:
        return titleForHeader(line.section);
    case SectionIndexRole:
        return line.section;
    case RowRole:
        return line.row;
    case CellRole:
        return QVariant::fromValue(line.row < 0 ? ShowCell() : cellAt(line.section, line.row));
    case SelectableRole:
        return line.row >= 0 && isRowSelectable(line.section, line.row);
    }
    return {};
}

QHash<int, QByteArray> PlayerProfileList::roleNames() const
{
    return {{HeaderRole, "header"},       {SectionRole, "section"}, {SectionIndexRole, "sectionIndex"},
            {RowRole, "row"},             {CellRole, "cell"},       {SelectableRole, "selectable"}};
}

void PlayerProfileList::setSegment(int segment)
{
    const bool changed = m_segment != segment;
    m_segment = segment;
    rebuild();
    if (changed)
        emit segmentChanged();
}

void PlayerProfileList::setSections(const PlayerStats::SectionMap &sections)
{
    m_sections = sections;
    rebuild();
}

void PlayerProfileList::setVehicles(const QJsonArray &vehicles)
{
    m_vehicles = vehicles;
    rebuild();
}

void PlayerProfileList::redraw()
{
    rebuild();
}

void PlayerProfileList::rebuild()
{
    beginResetModel();
    m_lines.clear();
    for (int s = 0; s < numberOfSections(); ++s) {
        m_lines.append(Line{s, -1});
        for (int r = 0; r < numberOfRows(s); ++r)
            m_lines.append(Line{s, r});
    }
    endResetModel();
}

void PlayerProfileList::tap(int index)
{
    if (index < 0 || index >= m_lines.size())
        return;
    const Line line = m_lines.at(index);
    if (line.row >= 0 && isRowSelectable(line.section, line.row))
        m_profile.tapRow(line.section, line.row);
}

int PlayerProfileList::numberOfSections() const
{
    return m_segment == PlayerProfileScreen::Tanks ? 1 : int(m_sections.size());
}

int PlayerProfileList::numberOfRows(int section) const
{
    if (m_segment == PlayerProfileScreen::Tanks)
        return section == 0 ? int(m_vehicles.size()) : 0;
    return section >= 0 && section < m_sections.size() ? int(m_sections.at(section).rows.size()) : 0;
}

QString PlayerProfileList::titleForHeader(int section) const
{
    const Localizer &localizer = m_profile.services().localizer;
    if (m_segment == PlayerProfileScreen::Tanks)
        return Helper::customString(u"tanks"_s, localizer);
    if (section < 0 || section >= m_sections.size())
        return {};
    return Helper::customString(m_sections.at(section).key, localizer);
}

qreal PlayerProfileList::rowHeight() const
{
    return m_segment == PlayerProfileScreen::Tanks ? 88 : 44;
}

ShowCell PlayerProfileList::cellAt(int section, int row) const
{
    if (row < 0 || row >= numberOfRows(section))
        return ShowCell();
    ShowCell cell = m_segment == PlayerProfileScreen::Tanks
                        ? vehicleCell(m_vehicles.at(row).toObject())
                        : valueCell(m_sections.at(section).rows.at(row));
    cell.backgroundColor = ListRules::rowTint(row);
    return cell;
}

ShowCell PlayerProfileList::valueCell(const PlayerStats::Row &row) const
{
    ShowCell cell;
    cell.nilAll();
    cell.height = 44;
    const bool tablet = m_profile.services().device.isTablet();
    cell.textBig1.text = row.label;
    cell.textBig1.lines = 2;
    cell.textBig1.fontFamily = Vocabulary::BoldFontFamily;
    cell.textBig1.fontSize = tablet ? 30 : 18;
    cell.textBig2.alignment = Qt::AlignRight | Qt::AlignVCenter;
    cell.textBig2.fontFamily = Vocabulary::BoldFontFamily;
    cell.textBig2.fontSize = tablet ? 36 : 22;
    if (row.value.isNull() || row.label.isEmpty())
        return cell;
    const qint64 n = Json::integer(row.value);
    const bool stats = m_segment == PlayerProfileScreen::Stats;
    if (stats && n > 0 && (row.key == u"created_at" || row.key == u"logout_at")) {
        cell.textBig2.text = Helper::getPrettyDate(row.value);
    } else if (stats && row.key == u"clan_id") {
        cell.textBig1.text = m_profile.localizedText(u"Clan"_s);
        if (n > 0) {
            cell.textBig2.text = m_profile.localizedText(u"Clan"_s);
            if (m_profile.services().factory.has(ProfileTargets::ClanDetails))
                cell.setDisclosureIndicator();
        }
    } else {
        cell.textBig2.text = PlayerStats::counterText(row.value);
    }
    return cell;
}

ShowCell PlayerProfileList::vehicleCell(const QJsonObject &entry) const
{
    ShowCell cell;
    cell.nilAll();
    cell.height = 88;
    const QString icon = Json::text(entry.value(u"icon"_s));
    const QString bundled = Helper::checkImageExists(icon);
    if (!bundled.isEmpty()) {
        cell.icon1 = ImageState::bundled(bundled);
    } else {
        cell.icon1 = Pictures::fromAddress(icon, u"placeholder.png"_s);
        cell.icon1.activity = !cell.icon1.url.isEmpty();
    }
    const QJsonObject body = entry.value(u"body"_s).toObject();
    const qint64 mastery = Json::integer(body.value(u"mark_of_mastery"_s));
    if (mastery >= 1) {
        cell.icon2 = ImageState::bundled(u"markOfMastery4.png"_s);
        cell.text3.text = QString::number(mastery);
        cell.text3.alignment = Qt::AlignCenter;
    }
    cell.textHalfUp.text = Json::text(entry.value(u"name"_s));
    cell.textHalfUp.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    const QString ratio = Json::text(body.value(u"ratio"_s));
    cell.textBigRight.text = u"%1 %2%3"_s.arg(m_profile.localizedText(u"Win:"_s), ratio, u"%"_s);
    cell.textBigRight.color = PlayerTanks::colorForRow(ratio.toDouble());
    cell.textBigRight.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    cell.textHalfDown.text = u"%1 %2"_s.arg(
        m_profile.localizedText(u"Battles:"_s),
        PlayerStats::counterText(Json::at(body, u"statistics"_s, u"battles"_s), QLocale::c()));
    cell.textHalfDown.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Texts 20 points right of the picture, left-aligned; the badge and its
    // digit at seven eighths of the row's width.
    const qreal width = m_profile.services().device.width();
    const qreal left = 72 + 20;
    const qreal textWidth = qMax<qreal>(0, width * 0.875 - 30 - left);
    cell.textHalfUp.frame = QRectF(left, 6, textWidth, 26);
    cell.textBigRight.frame = QRectF(left, 30, textWidth, 30);
    cell.textHalfDown.frame = QRectF(left, 60, textWidth, 24);
    const qreal x = int(width * 0.875);
    cell.icon2.frame = QRectF(x - 25, 30, 50, 54);
    cell.text3.frame = QRectF(x - 50, 0, 100, 34);
    cell.labelsShifted2 = true;
    return cell;
}

bool PlayerProfileList::isRowSelectable(int section, int row) const
{
    if (row < 0 || row >= numberOfRows(section))
        return false;
    const ScreenFactory &factory = m_profile.services().factory;
    switch (m_segment) {
    case PlayerProfileScreen::Tanks:
        return true;
    case PlayerProfileScreen::Medals:
        return factory.has(ProfileTargets::Achievements);
    case PlayerProfileScreen::Stats: {
        const PlayerStats::Row &r = m_sections.at(section).rows.at(row);
        return r.key == u"clan_id" && Json::integer(r.value) > 0 && factory.has(ProfileTargets::ClanDetails);
    }
    }
    return false;
}
