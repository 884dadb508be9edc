#include "AchievementListScreen.h"

#include "AchievementDetailScreen.h"
#include "AchievementText.h"
#include "AchievementsLog.h"

#include "json/Json.h"
#include "services/Navigator.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

AchievementListScreen::AchievementListScreen(Services &services, QObject *parent)
    : GroupedListScreen(services, u"AchievementListScreen"_s, u"Ironvale/Achievements"_s,
                        Member{u"Achievements"_s, DataCache::Achievements, 120, SearchKind},
                        parent)
{
}

void AchievementListScreen::setMedalKey(const QString &text)
{
    if (m_medalKey == text)
        return;
    m_medalKey = text;
    emit medalKeyChanged();
}

HttpRequest AchievementListScreen::request() const
{
    return services().gameApi().achievements();
}

std::optional<QList<QJsonObject>> AchievementListScreen::recordsOf(const QJsonValue &data) const
{
    if (!data.isObject())
        return std::nullopt;
    const QJsonObject object = data.toObject();
    QList<QJsonObject> records;
    records.reserve(object.size());
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.value().isObject())
            records.append(it.value().toObject());
    }
    return records;
}

QStringList AchievementListScreen::searchFields(int kind) const
{
    if (kind == ReceivedKind)
        return {u"name_i18n"_s, u"name"_s};
    if (kind == SearchKind)
        return {u"name_i18n"_s, u"section"_s, u"name"_s};
    return {};
}

void AchievementListScreen::didProcessData()
{
    if (m_medalKey.isEmpty())
        GroupedListScreen::didProcessData();
    else
        filterWithString(m_medalKey, ReceivedKind);
}

void AchievementListScreen::didReceiveAnswer(const QJsonObject &answer)
{
    qCInfo(lcAchievements).noquote()
        << u"json meta = "_s + QString::fromUtf8(Json::serialize(answer.value(u"meta"_s)));
}

void AchievementListScreen::logFailure(const QString &message) const
{
    qCInfo(lcAchievements).noquote() << u"Error: "_s + message;
}

ShowCell AchievementListScreen::cellForRecord(const QJsonObject &record) const
{
    ShowCell cell;
    cell.setDisclosureIndicator();
    cell.labelsShifted = true; // the title and text sit 20 points higher
    cell.text1.text = AchievementText::title(record);
    cell.text1.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    cell.textHalfDown.text = AchievementText::lowerText(record, services().localizer);
    cell.textHalfDown.alignment = Qt::AlignLeft | Qt::AlignTop;
    cell.textHalfDown.lines = 3;
    cell.icon1 = AchievementText::picture(record.value(u"image_big"_s), AchievementText::BlueArrow);
    cell.backgroundColor = QColor(Qt::transparent);
    return cell;
}

void AchievementListScreen::didSelectRecord(const QJsonObject &record)
{
    Services &s = services();
    auto *detail = qobject_cast<AchievementDetailScreen *>(s.factory.create(u"AchievementDetailScreen"_s, s));
    if (!detail)
        return;
    detail->setRowEntrance(rowEntrance());
    const QString title = AchievementText::title(record);
    if (title.isEmpty())
        qCInfo(lcAchievements).noquote() << u"no name"_s;
    detail->setTitle(title);
    const QJsonValue options = record.value(u"options"_s);
    if (options.isArray()) {
        detail->setDataSource(options.toArray());
        detail->setShowsRecord(false);
    } else {
        detail->setDataSource(QJsonArray{record});
        detail->setShowsRecord(true);
    }
    s.navigator.push(detail, true);
}
