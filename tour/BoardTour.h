#pragma once

class Services;
class Tour;

// The tour through the comparison board: three entries (one vehicle twice, in
// two setups), a module list, the penetration table, the share menu and the
// saved picture, on a phone-sized and on a tablet-sized window.
void addBoardTourSteps(Tour &tour, Services &services);
