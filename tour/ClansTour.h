#pragma once

class Services;
class Tour;

// The tour through the Clans tab: a search, a clan's details, its members
// filtered, and the showcase clans (markup, null description), on a phone-sized
// and on a tablet-sized window.
void addClansTourSteps(Tour &tour, Services &services);
