#pragma once

class Services;
class Tour;

// The more-apps gallery on phone and tablet: opened from the drop-down's
// "More Apps", a program's store page inside it, "Done" back to the list and
// "Done" again to the menu.
void addAppGalleryTourSteps(Tour &tour, Services &services);
