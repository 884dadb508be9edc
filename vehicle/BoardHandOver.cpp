/*
 * Brings vehicle setups to a comparison board, reusing one that is open on the tab or creating one
 * by name. The board is reached only through the BoardEntrySink interface, so its concrete type
 * stays unknown here. The result tells whether a board was found or made, not whether every entry
 * found room.
 */
#include "BoardHandOver.h"

#include "services/Navigator.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"
#include "ui/Screen.h"

namespace BoardHandOver {

bool isAvailable(const Services &services)
{
    return services.factory.has(ScreenName);
}

bool handOver(Services &services, const Screen *from, const QList<BoardSetup> &setups)
{
    Navigator &nav = services.navigator;
    int tab = from ? nav.tabOf(from) : -1;
    if (tab < 0)
        tab = nav.currentTab();

    // The board already open on this tab.
    const QList<Screen *> stack = nav.stack(tab);
    // Searches from the top down, so the uppermost board wins if the stack holds several.
    for (qsizetype i = stack.size() - 1; i >= 0; --i) {
        auto *board = dynamic_cast<BoardEntrySink *>(stack.at(i));
        if (!board)
            continue;
        for (const BoardSetup &setup : setups)
            board->addBoardEntry(setup);
        // The local copy of the stack still names the board while screens are popped. The size
        // check stops the loop at the root.
        while (nav.top(tab) != stack.at(i) && nav.stack(tab).size() > 1)
            nav.pop(tab);
        return true;
    }

    Screen *screen = services.factory.create(ScreenName, services);
    auto *board = dynamic_cast<BoardEntrySink *>(screen);
    if (!board) {
        delete screen;
        return false;
    }
    // The entries go in before the push, so the board is already filled when it appears.
    for (const BoardSetup &setup : setups)
        board->addBoardEntry(setup);
    nav.pushOnTab(tab, screen);
    return true;
}

} // namespace BoardHandOver
