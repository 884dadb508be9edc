#pragma once

class Navigator;
class Screen;

// The navigation-stack rule of the catalogue screens (removeStacks): when the
// stack that holds `screen` has more than two screens, the one third from the
// top is removed. A screen that is loading before it has been put on its stack
// counts as its top.
void applyStackRule(Navigator &navigator, const Screen *screen);
