/*
 * Defines the logging category lcPlayers under the name "ironvale.players", used for filtering.
 */
#include "PlayersLog.h"

Q_LOGGING_CATEGORY(lcPlayers, "ironvale.players")
