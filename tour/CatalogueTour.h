#pragma once

class CatalogueScreen;
class Services;
class Tour;

// The tab whose root is the catalogue or its container; -1 when none is.
int tourCatalogueTab(Services &services);
// The catalogue at the root of its tab (itself, or inside its container, once
// that has shown it), and that tab; null when there is none yet.
CatalogueScreen *tourCatalogue(Services &services, int *tab = nullptr);

// The catalogue's part of the scripted tour: the grid once the catalogue is in,
// the open drop-down columns, a search result, and a pick that opens the profile.
void addCatalogueTourSteps(Tour &tour, Services &services);
