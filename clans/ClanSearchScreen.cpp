#include "ClanSearchScreen.h"

#include "api/GameApi.h"
#include "json/Json.h"
#include "lists/ListRules.h"
#include "services/Device.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"
#include "ui/Pictures.h"
#include "vocabulary/Vocabulary.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {
const QString DetailsScreen = u"ClanScreen"_s;
constexpr int NameSizeTablet = 26;
constexpr int NameSizePhone = 22;
} // namespace

ClanSearchScreen::ClanSearchScreen(Services &services, QObject *parent)
    : RegionSearchScreen(services, u"ClanSearchScreen"_s, u"Ironvale/Clans"_s, MenuLabels::ClanSearch, u"Clans"_s,
                         parent)
{
}

HttpRequest ClanSearchScreen::searchRequest(const QString &text) const
{
    return services().gameApi().clansList(client(), AppID(), text);
}

int ClanSearchScreen::entranceKindForReload()
{
    return QRandomGenerator::global()->bounded(ListRules::ShrinkToTop + 1);
}

void ClanSearchScreen::searchCancelled()
{
    setSearchText(QString());
    setShowsCancelButton(false);
    refresh();
}

QString ClanSearchScreen::membersText(const QJsonValue &membersCount) const
{
    const qint64 n = Json::integer(membersCount);
    if (n >= 2)
        return QString::number(n) + localizedText(u" members"_s);
    if (n == 1)
        return QString::number(n) + localizedText(u" member"_s);
    return localizedText(u" No members"_s);
}

ShowCell ClanSearchScreen::cellAt(int row) const
{
    const QJsonObject c = record(row);
    ShowCell cell;
    const bool canOpen = services().factory.has(DetailsScreen);
    if (canOpen)
        cell.setDisclosureIndicator();
    cell.height = RowHeight;
    cell.text1.fontFamily = Vocabulary::BoldFontFamily;
    cell.text1.fontSize = services().device.isTablet() ? NameSizeTablet : NameSizePhone;
    const QJsonValue name = c.value(u"name"_s);
    if (!name.isNull()) {
        cell.text1.text = Json::text(name);
        cell.text3.text = Json::text(c.value(u"tag"_s));
        highlight(cell.text1, cell.text1.text, HighlightFontSize);
    }
    cell.text2.text = membersText(c.value(u"members_count"_s));
    cell.icon1 = Pictures::fromAddress(Json::text(Json::at(c, u"emblems"_s, u"x64"_s, u"portal"_s)), EmblemPlaceholder);
    cell.icon1.activity = !cell.icon1.url.isEmpty();
    cell.spinning1 = false;
    cell.backgroundColor = ListRules::rowTint(row);
    return cell;
}

void ClanSearchScreen::tapRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    Services &s = services();
    Screen *details = s.factory.create(DetailsScreen, s);
    if (!details)
        return;
    details->setProperty("client", rowsClient());
    details->setProperty("AppID", rowsAppID());
    details->setProperty("clanID", QVariant::fromValue(Json::integer(record(row).value(u"clan_id"_s))));
    QMetaObject::invokeMethod(details, "openClanDetails");
}
