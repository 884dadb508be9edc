/*
 * Defines the logging category that both achievement screens write to.
 */
#include "AchievementsLog.h"

Q_LOGGING_CATEGORY(lcAchievements, "ironvale.achievements")
