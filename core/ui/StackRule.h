#pragma once

class Navigator;
class Screen;

// The navigation-stack rule of the catalogue and profile screens
// (removeStacks): when the stack that holds `screen` has more than two
// screens, the one third from the top is removed, unless that is the tab's
// root, which always stays. A screen that is loading before it has been put
// on its stack counts as its top.
void applyStackRule(Navigator &navigator, const Screen *screen);
