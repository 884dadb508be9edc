#pragma once

class ScreenFactory;

// "RootAchiementsVC" (the catalogue) and "AchiementsVC2" (its detail).
void registerAchievementsScreens(ScreenFactory &factory);
