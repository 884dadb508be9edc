#pragma once

#include "services/AreaDescriptor.h"

class ScreenFactory;

// "AchievementListScreen" (the catalogue) and "AchievementDetailScreen" (its detail).
void registerAchievementsScreens(ScreenFactory &factory);

// The area's descriptor: its screens.
extern const AreaDescriptor achievementsArea;
