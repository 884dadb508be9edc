#pragma once

class Services;
class Tour;

// The tour through the vehicle profile: one vehicle, two compared, the INFO
// view and the gallery, on a phone-sized and on a tablet-sized window.
void addVehicleTourSteps(Tour &tour, Services &services);
