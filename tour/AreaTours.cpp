/*
 * Gathers the tour steps of the separate app areas into one call. Each area takes part just when
 * its IRONVALE_TOUR_ macro is defined, and the same macro guards both its include and its call, so
 * the two must be changed together.
 */
#include "AreaTours.h"

#if defined(IRONVALE_TOUR_CATALOGUE)
#include "CatalogueTour.h"
#endif
#if defined(IRONVALE_TOUR_VEHICLE)
#include "VehicleTour.h"
#endif
#if defined(IRONVALE_TOUR_BOARD)
#include "BoardTour.h"
#endif
#if defined(IRONVALE_TOUR_PLAYERS)
#include "PlayersTour.h"
#endif
#if defined(IRONVALE_TOUR_CLANS)
#include "ClansTour.h"
#endif
#if defined(IRONVALE_TOUR_ACHIEVEMENTS)
#include "AchievementsTour.h"
#endif
#if defined(IRONVALE_TOUR_FEEDS)
#include "FeedsTour.h"
#endif

// Steps are added in the order of these calls. With no macro defined it adds nothing.
void addAreaTourSteps(Tour &tour, Services &services)
{
#if defined(IRONVALE_TOUR_CATALOGUE)
    addCatalogueTourSteps(tour, services);
#endif
#if defined(IRONVALE_TOUR_VEHICLE)
    addVehicleTourSteps(tour, services);
#endif
#if defined(IRONVALE_TOUR_BOARD)
    addBoardTourSteps(tour, services);
#endif
#if defined(IRONVALE_TOUR_PLAYERS)
    addPlayersTourSteps(tour, services);
#endif
#if defined(IRONVALE_TOUR_CLANS)
    addClansTourSteps(tour, services);
#endif
#if defined(IRONVALE_TOUR_ACHIEVEMENTS)
    addAchievementsTourSteps(tour, services);
#endif
#if defined(IRONVALE_TOUR_FEEDS)
    addFeedsTourSteps(tour, services);
#endif
    (void)tour;
    (void)services;
}
