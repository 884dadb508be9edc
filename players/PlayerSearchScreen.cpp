#include "PlayerSearchScreen.h"

#include "PlayerProfileScreen.h"

#include "json/Json.h"

#include <QJsonArray>
#include "lists/ListRules.h"
#include "services/Device.h"
#include "services/Navigator.h"
#include "services/Services.h"
#include "vocabulary/Vocabulary.h"

using namespace Qt::StringLiterals;

PlayerSearchScreen::PlayerSearchScreen(Services &services, QObject *parent)
    : RegionSearchScreen(services, u"PlayerSearchScreen"_s, u"Ironvale/Players"_s,
                         MenuLabels::PlayerSearch, u"Players"_s, parent)
{
    connect(this, &RegionSearchScreen::rowsChanged, this, &PlayerSearchScreen::emptyTextChanged);
    connect(this, &ListScreen::searchTextChanged, this, &PlayerSearchScreen::emptyTextChanged);
}

QString PlayerSearchScreen::emptyText() const
{
    const QJsonValue rows = rootDataSource();
    if (searchText().isEmpty() || !rows.isArray() || !rows.toArray().isEmpty())
        return {};
    return localizedText(u"No players found"_s);
}

HttpRequest PlayerSearchScreen::searchRequest(const QString &text) const
{
    return services().gameApi().accountList(client(), AppID(), text);
}

ShowCell PlayerSearchScreen::cellAt(int row) const
{
    ShowCell cell;
    cell.nilAll();
    cell.setDisclosureIndicator();
    cell.height = rowHeight();
    cell.textBig1.fontFamily = Vocabulary::BoldFontFamily;
    cell.textBig1.fontSize = services().device.isTablet() ? 32 : 30;
    const QJsonValue nickname = record(row).value(u"nickname"_s);
    if (nickname.isString()) {
        cell.textBig1.text = nickname.toString();
        cell.textBig1.alignment = Qt::AlignCenter;
        highlight(cell.textBig1, cell.textBig1.text, ListRules::HighlightFontSize);
    }
    cell.backgroundColor = ListRules::rowTint(row);
    return cell;
}

void PlayerSearchScreen::tapRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    const QJsonObject r = record(row);
    auto *profile = new PlayerProfileScreen(services());
    profile->setClient(rowsClient());
    profile->setAppID(rowsAppID());
    profile->setAccountID(Json::integer(r.value(u"account_id"_s)));
    profile->setShownName(Json::text(r.value(u"nickname"_s)));
    Navigator &navigator = services().navigator;
    const int tab = navigator.tabOf(this);
    navigator.pushOnTab(tab < 0 ? navigator.currentTab() : tab, profile);
}
