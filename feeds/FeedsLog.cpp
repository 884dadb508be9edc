/*
 * Defines the logging category under which the feed screens report.
 */
#include "FeedsLog.h"

Q_LOGGING_CATEGORY(lcFeeds, "ironvale.feeds")
