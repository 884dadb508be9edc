#pragma once

class ScreenFactory;

// "Collection1VC" (the catalogue) and "CollectionVC" (its container), sharing
// one download page counter that lives as long as the factory's entries.
void registerCatalogueScreens(ScreenFactory &factory);
