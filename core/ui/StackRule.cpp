#include "ui/StackRule.h"

#include "services/Navigator.h"
#include "ui/Screen.h"

void applyStackRule(Navigator &navigator, const Screen *screen)
{
    int tab = navigator.tabOf(screen);
    const bool onStack = tab >= 0;
    if (!onStack)
        tab = navigator.currentTab();
    const auto stack = navigator.stack(tab);
    const qsizetype height = stack.size() + (onStack ? 0 : 1);
    // The root (index 0) is the tab's own screen: removing it would leave the
    // tab with no way back to it.
    if (height > 3)
        navigator.removeAt(tab, int(height - 3));
}
