/*
 * Gives the logging category lcClans its single definition and its name.
 */
#include "ClansLog.h"

Q_LOGGING_CATEGORY(lcClans, "ironvale.clans")
