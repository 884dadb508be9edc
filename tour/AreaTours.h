#pragma once

class Services;
class Tour;

// Every built area's walk through its screens, in the order of the top-level
// build, on the demo backend's data: catalogue, profile, board, players, clans,
// achievements, feeds. Which areas are built is decided by CMake.
void addAreaTourSteps(Tour &tour, Services &services);
