#pragma once

class Services;
class Tour;

// The Players tab in the tour, on the phone and the tablet layouts: a search
// with an exact match, a profile's STATS, TANKS and MEDALS, and the
// statistics-section menu.
void addPlayersTourSteps(Tour &tour, Services &services);
