#pragma once

class Services;
class Tour;

// The tour through the main menu: the menu, its drop-down, the leave
// confirmation, a two-button alert, the feedback mail and the more-apps gallery.
void addShellTourSteps(Tour &tour, Services &services);
