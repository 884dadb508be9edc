#pragma once

class ScreenFactory;

// "AchievementListScreen" (the catalogue) and "AchievementDetailScreen" (its detail).
void registerAchievementsScreens(ScreenFactory &factory);
