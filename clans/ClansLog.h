#pragma once

#include <QLoggingCategory>

// Diagnostics of the clan search and details ("ironvale.clans").
Q_DECLARE_LOGGING_CATEGORY(lcClans)
