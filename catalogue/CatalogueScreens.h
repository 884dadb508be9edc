#pragma once

class ScreenFactory;

// "Collection1VC" (the catalogue) and "CollectionVC" (its container).
void registerCatalogueScreens(ScreenFactory &factory);
