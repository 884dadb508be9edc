/*
 * Defines the logging category under which the catalogue code reports.
 */
#include "CatalogueLog.h"

Q_LOGGING_CATEGORY(lcCatalogue, "ironvale.catalogue")
