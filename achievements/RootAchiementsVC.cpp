/*
 * Supplies the achievement-specific steps of a GroupedListScreen: the request, the reading of its
 * data, the search fields, the cells and the reaction to a tap. A non-empty m_receivedString
 * replaces the usual processing with a filter. A tap configures an AchiementsVC2 in the mode that
 * fits the record and pushes it.
 */
#include "RootAchiementsVC.h"

#include "AchiementsVC2.h"
#include "AchievementText.h"
#include "AchievementsLog.h"

#include "json/Json.h"
#include "services/Navigator.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

RootAchiementsVC::RootAchiementsVC(Services &services, QObject *parent)
    : GroupedListScreen(services, u"RootAchiementsVC"_s, u"Ironvale/Achievements"_s,
                        Member{u"Achievements"_s, DataCache::Achievements, 120, SearchKind},
                        parent)
{
}

void RootAchiementsVC::setReceivedString(const QString &text)
{
    if (m_receivedString == text)
        return;
    // Only stored: the list changes when didProcessData next runs.
    m_receivedString = text;
    emit receivedStringChanged();
}

HttpRequest RootAchiementsVC::request() const
{
    return services().gameApi().achievements();
}

std::optional<QList<QJsonObject>> RootAchiementsVC::recordsOf(const QJsonValue &data) const
{
    // No value means the data was not a list at all; an empty object still counts as a valid list
    // with no records.
    if (!data.isObject())
        return std::nullopt;
    const QJsonObject object = data.toObject();
    QList<QJsonObject> records;
    records.reserve(object.size());
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        // Values that are not objects are skipped: {"a": {}, "b": null} yields one record. The
        // keys themselves are not kept.
        if (it.value().isObject())
            records.append(it.value().toObject());
    }
    return records;
}

QStringList RootAchiementsVC::searchFields(int kind) const
{
    // Section is left out here, so a received name cannot match a record through its section.
    if (kind == ReceivedKind)
        return {u"name_i18n"_s, u"name"_s};
    if (kind == SearchKind)
        return {u"name_i18n"_s, u"section"_s, u"name"_s};
    return {};
}

void RootAchiementsVC::didProcessData()
{
    if (m_receivedString.isEmpty())
        GroupedListScreen::didProcessData();
    else
        filterWithString(m_receivedString, ReceivedKind);
}

void RootAchiementsVC::didReceiveAnswer(const QJsonObject &answer)
{
    qCInfo(lcAchievements).noquote()
        << u"json meta = "_s + QString::fromUtf8(Json::serialize(answer.value(u"meta"_s)));
}

void RootAchiementsVC::logFailure(const QString &message) const
{
    qCInfo(lcAchievements).noquote() << u"Error: "_s + message;
}

ShowCell RootAchiementsVC::cellForRecord(const QJsonObject &record) const
{
    ShowCell cell;
    cell.setDisclosureIndicator();
    cell.isOtstup = true; // the title and text sit 20 points higher
    cell.text1.text = AchievementText::title(record);
    cell.text1.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    cell.textHalfDown.text = AchievementText::lowerText(record, services().localizer);
    cell.textHalfDown.alignment = Qt::AlignLeft | Qt::AlignTop;
    cell.textHalfDown.lines = 3;
    cell.icon1 = AchievementText::picture(record.value(u"image_big"_s), AchievementText::BlueArrow);
    cell.backgroundColor = QColor(Qt::transparent);
    return cell;
}

void RootAchiementsVC::didSelectRecord(const QJsonObject &record)
{
    Services &s = services();
    auto *detail = qobject_cast<AchiementsVC2 *>(s.factory.create(u"AchiementsVC2"_s, s));
    if (!detail)
        return;
    detail->setTableViewIndexAnimation(tableViewIndexAnimation());
    const QString title = AchievementText::title(record);
    // A missing title is only logged; the detail still opens, with an empty title.
    if (title.isEmpty())
        qCInfo(lcAchievements).noquote() << u"no name"_s;
    detail->setTitle(title);
    const QJsonValue options = record.value(u"options"_s);
    // An empty array also counts, and opens an option list without rows.
    if (options.isArray()) {
        detail->setDataSource(options.toArray());
        detail->setIsShowlView(false);
    } else {
        // The record is wrapped because setupTableView takes the first element when no dataSource2
        // was set.
        detail->setDataSource(QJsonArray{record});
        detail->setIsShowlView(true);
    }
    // Pushed last, since the detail reads its mode and data when it first appears.
    s.navigator.push(detail, true);
}
