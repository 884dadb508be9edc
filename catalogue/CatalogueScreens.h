#pragma once

class ScreenFactory;

// "CatalogueScreen" (the catalogue) and "CataloguePicker" (its container), sharing
// one download page counter that lives as long as the factory's entries.
void registerCatalogueScreens(ScreenFactory &factory);
