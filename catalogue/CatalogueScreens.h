#pragma once

#include "services/AreaDescriptor.h"

class ScreenFactory;

// "CatalogueScreen" (the catalogue) and "CataloguePicker" (its container), sharing
// one download page counter that lives as long as the factory's entries.
void registerCatalogueScreens(ScreenFactory &factory);

// The area's descriptor: its screens.
extern const AreaDescriptor catalogueArea;
