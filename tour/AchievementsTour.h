#pragma once

class Services;
class Tour;

// The achievements' part of the scripted tour, on a phone and on a tablet:
// the catalogue opened from the main menu, a search, an achievement's option
// list and an option's field view; and the catalogue opened for one medal.
void addAchievementsTourSteps(Tour &tour, Services &services);
