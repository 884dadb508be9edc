/*
 * Defines the three logging categories, so each can be filtered separately.
 */
#include "services/Log.h"

Q_LOGGING_CATEGORY(lcCore, "ironvale.core")
Q_LOGGING_CATEGORY(lcHttp, "ironvale.http")
Q_LOGGING_CATEGORY(lcCache, "ironvale.cache")
