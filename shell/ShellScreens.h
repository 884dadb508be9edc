#pragma once

class ScreenFactory;
class Services;
class Tour;

// Registers the shell's screens ("MainMenuVC", "UniversalWebView", "AppGalleryView").
void registerShellScreens(ScreenFactory &factory);
// The tour through the main menu: the menu, its drop-down, the leave
// confirmation, a two-button alert and the feedback mail.
void addShellTourSteps(Tour &tour, Services &services);
