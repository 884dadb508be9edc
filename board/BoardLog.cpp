/*
 * Defines the lcBoard logging category, which log filters address as "ironvale.board".
 */
#include "BoardLog.h"

Q_LOGGING_CATEGORY(lcBoard, "ironvale.board")
