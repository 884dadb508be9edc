#pragma once

#include "services/AreaDescriptor.h"

#include <QString>

class ScreenFactory;
class Services;

// Registers the comparison board under "ComparisonBoardScreen".
void registerBoardScreens(ScreenFactory &factory);

// Opens an ironvale://board link (from the command line, the desktop entry or
// a second launch): a new shared board on the Hullbook tab shows the link's
// entries, above the user's own board, which is kept. False for a link that
// is not a board's.
bool openBoardLink(Services &services, const QString &link);

// The area's descriptor: its screens and its links.
extern const AreaDescriptor boardArea;
