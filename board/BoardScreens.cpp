#include "BoardScreens.h"

#include "BoardHandOver.h"
#include "ComparisonBoardScreen.h"
#include "services/Navigator.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"

namespace {
// The Hullbook tab: where the vehicles are.
constexpr int BoardTab = 2;
} // namespace

void registerBoardScreens(ScreenFactory &factory)
{
    factory.registerScreen(BoardHandOver::ScreenName,
                           [](Services &services) -> Screen * { return new ComparisonBoardScreen(services); });
}

bool openBoardLink(Services &services, const QString &link)
{
    Navigator &nav = services.navigator;
    const int tab = BoardTab < nav.tabCount() ? BoardTab : nav.currentTab();
    // The link's board opens as a new board beside the user's own, which
    // stays as it is (and stored) below it.
    auto *board = new ComparisonBoardScreen(services);
    const bool ok = board->openLink(link);
    if (!board->isShared()) {
        // Not a board link, or a link without entries: nothing to show.
        delete board;
        return ok;
    }
    nav.setCurrentTab(tab);
    if (nav.stack(tab).isEmpty())
        nav.setRoot(tab, board);
    else
        nav.pushOnTab(tab, board, false);
    return ok;
}

const AreaDescriptor boardArea{"board", registerBoardScreens, openBoardLink};
