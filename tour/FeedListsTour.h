#pragma once

class Services;
class Tour;

// The news, forum and guide lists on phone and tablet: each list, a feed row
// opened in the reader, a web row in the browser, the forum list searched by
// type; then a check that every tab and main-menu entry opens its screen.
void addFeedListsTourSteps(Tour &tour, Services &services);
