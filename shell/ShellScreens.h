#pragma once

class ScreenFactory;
class Services;
class Tour;

// Registers the shell's screens ("MainMenuVC", "UniversalWebView", "AppGalleryView").
void registerShellScreens(ScreenFactory &factory);
// The tour through the main menu: the menu, its drop-down, the leave
// confirmation, a two-button alert, the feedback mail and the more-apps gallery.
void addShellTourSteps(Tour &tour, Services &services);
