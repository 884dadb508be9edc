/*
 * Pure functions that pick a row's tint by parity and test its name for highlighting.
 */
#include "lists/ListRules.h"

namespace ListRules {

QColor rowTint(int rowInSection)
{
    if (rowInSection % 2 == 0)
        return QColor(Qt::transparent);
    return QColor::fromRgbF(207.0f / 255.0f, 226.0f / 255.0f, 243.0f / 255.0f, 0.1f);
}

bool isExactMatch(const QString &name, const QString &searchText)
{
    // Without this guard two empty strings would compare equal and match.
    if (name.isEmpty() || searchText.isEmpty())
        return false;
    return name.toUpper() == searchText.toUpper();
}

} // namespace ListRules
