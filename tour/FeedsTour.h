#pragma once

class Services;
class Tour;

// The feeds' part of the tour, on phone and tablet: the main menu's humour feed,
// one of its items opened in the browser, the unsorted feed, an RSS 1.0 feed, a
// feed with pictures beside its items, a feed with items opened (shown read),
// and the blog page.
void addFeedsTourSteps(Tour &tour, Services &services);
