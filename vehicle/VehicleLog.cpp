/*
 * Defines the vehicle logging category, which Qt's logging rules can filter by name.
 */
#include "VehicleLog.h"

Q_LOGGING_CATEGORY(lcVehicle, "ironvale.vehicle")
