#pragma once

class MainMenuScreen;
class Services;
class Tour;

// The tour through the main menu: the menu, its drop-down, the leave
// confirmation, a two-button alert, the feedback mail and the more-apps gallery.
void addShellTourSteps(Tour &tour, Services &services);

// The first tab back at its main menu, with no alert, menu or presented screen
// over it. Earlier walks may have left another screen at the root of the tab
// (the profile screen trims the stack below it); the menu then takes its place.
MainMenuScreen *mainMenuOnTop(Services &services);
