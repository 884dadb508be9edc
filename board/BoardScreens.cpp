/*
 * Registers the comparison board with the screen factory and opens board links on a tab: a board
 * already in that tab's stack is brought to the top and reused, otherwise a new one takes the link
 * before it is placed.
 */
#include "BoardScreens.h"

#include "BoardHandOver.h"
#include "ComparisonBoardVC.h"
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
                           [](Services &services) -> Screen * { return new ComparisonBoardVC(services); });
}

bool openBoardLink(Services &services, const QString &link)
{
    Navigator &nav = services.navigator;
    // Index 2 needs at least three tabs; with fewer, the current tab takes the board.
    const int tab = BoardTab < nav.tabCount() ? BoardTab : nav.currentTab();
    // The board already open there shows the link; else a new one.
    for (Screen *screen : nav.stack(tab)) {
        if (auto *board = qobject_cast<ComparisonBoardVC *>(screen)) {
            nav.setCurrentTab(tab);
            while (nav.top(tab) != board)
                nav.pop(tab);
            return board->openLink(link);
        }
    }
    auto *board = new ComparisonBoardVC(services);
    const bool ok = board->openLink(link);
    nav.setCurrentTab(tab);
    // A refused link still leaves the new board on the tab; only the result is false.
    if (nav.stack(tab).isEmpty())
        nav.setRoot(tab, board);
    else
        nav.pushOnTab(tab, board, false);
    return ok;
}
