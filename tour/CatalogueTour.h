#pragma once

class Services;
class Tour;

// The catalogue's part of the scripted tour: the grid once the catalogue is in,
// the open drop-down columns, a search result, and a pick that opens the profile.
void addCatalogueTourSteps(Tour &tour, Services &services);
