#pragma once

class Services;
class Tour;

// The feeds' part of the tour, on phone and tablet: the main menu's humour feed,
// one of its items opened in the browser, the unsorted feed, and the blog page.
void addFeedsTourSteps(Tour &tour, Services &services);
