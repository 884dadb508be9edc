#include "HullbookProgress.h"

#include <cmath>

std::optional<qint64> HullbookProgress::saneTotal(const QJsonValue &total)
{
    if (!total.isDouble())
        return std::nullopt;
    const double value = std::ceil(total.toDouble());
    if (!std::isfinite(value) || value < 0 || value > double(MaxVehicles))
        return std::nullopt;
    return qint64(value);
}
