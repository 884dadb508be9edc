#include "HullbookProgress.h"

#include <climits>
#include <cmath>

std::optional<qint64> HullbookProgress::saneTotal(const QJsonValue &total)
{
    if (!total.isDouble())
        return std::nullopt;
    const double value = std::ceil(total.toDouble());
    // The counter goes one page past the last, so the page count stays below INT_MAX.
    constexpr double Largest = double(INT_MAX - 1) * PageSize;
    if (!std::isfinite(value) || value < 0 || value > Largest)
        return std::nullopt;
    return qint64(value);
}
