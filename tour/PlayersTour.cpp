#include "PlayersTour.h"

#include "PlayerBreakdownScreen.h"
#include "PlayerHistoryScreen.h"
#include "PlayerSearchScreen.h"
#include "PlayerProfileScreen.h"
#include "Tour.h"

#include "services/MenuPresenter.h"
#include "services/Navigator.h"
#include "services/Services.h"

#include <QGuiApplication>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

constexpr int Tab = 3;

PlayerSearchScreen *search(Services &s)
{
    const QList<Screen *> stack = s.navigator.stack(Tab);
    return stack.isEmpty() ? nullptr : qobject_cast<PlayerSearchScreen *>(stack.first());
}

PlayerProfileScreen *profile(Services &s)
{
    return qobject_cast<PlayerProfileScreen *>(s.navigator.top(Tab));
}

// A step that searches PlayerOne on the Players tab, in a window of that size.
void addSearchStep(Tour &tour, Services &services, const QString &name, int width, int height)
{
    Services *s = &services;
    Tour *t = &tour;
    tour.addStep(name, [s, t, width, height] {
        Tour::resizeWindow(width, height);
        s->menus.close();
        s->navigator.setCurrentTab(Tab);
        s->navigator.popToRoot(Tab);
        PlayerSearchScreen *page = search(*s);
        if (!page)
            return t->fail(u"no player search on the Players tab"_s);
        page->searchEdited(u"PlayerOne"_s);
    }, 1500);
}

void addLayoutSteps(Tour &tour, Services &services, const QString &layout, int width, int height)
{
    Services *s = &services;
    Tour *t = &tour;
    addSearchStep(tour, services, u"players-search-"_s + layout, width, height);
    tour.addStep(u"players-stats-"_s + layout, [s, t] {
        PlayerSearchScreen *page = search(*s);
        if (!page || page->rowCount() == 0)
            return t->fail(u"searching PlayerOne finds no account"_s);
        if (page->shimmerTextSearch() != u"PLAYERONE")
            t->fail(u"the exact match PlayerOne is not highlighted"_s);
        page->tapRow(0);
    }, 1800);
    tour.addStep(u"players-section-menu-"_s + layout, [s, t] {
        PlayerProfileScreen *page = profile(*s);
        if (!page)
            return t->fail(u"no player profile opened"_s);
        if (page->list()->numberOfSections() == 0)
            t->fail(u"the profile shows no statistics"_s);
        page->presentMenuFromNav();
    }, 900);
    tour.addStep(u"players-tanks-"_s + layout, [s, t] {
        s->menus.close();
        PlayerProfileScreen *page = profile(*s);
        if (!page)
            return t->fail(u"no player profile"_s);
        page->segmentValueChange(PlayerProfileScreen::Tanks);
    }, 1800);
    tour.addStep(u"players-medals-"_s + layout, [s, t] {
        PlayerProfileScreen *page = profile(*s);
        if (!page)
            return t->fail(u"no player profile"_s);
        if (page->list()->numberOfRows(0) == 0)
            t->fail(u"the profile shows no vehicles"_s);
        page->segmentValueChange(PlayerProfileScreen::Medals);
    }, 1200);
    tour.addStep(u"players-back-"_s + layout, [s] {
        if (PlayerProfileScreen *page = profile(*s))
            page->segmentValueChange(PlayerProfileScreen::Stats);
        s->navigator.popToRoot(Tab);
        if (PlayerSearchScreen *page = search(*s))
            page->searchCancelled();
    }, 400);
}

// PlayerOne opened again (the demo plays battles between answers): the star,
// the history chart, the vehicle breakdown and the favourites list.
void addHistorySteps(Tour &tour, Services &services, const QString &layout, int width, int height)
{
    Services *s = &services;
    Tour *t = &tour;
    addSearchStep(tour, services, u"players-again-"_s + layout, width, height);
    tour.addStep(u"players-starred-"_s + layout, [s, t] {
        PlayerSearchScreen *page = search(*s);
        if (!page || page->rowCount() == 0)
            return t->fail(u"searching PlayerOne finds no account"_s);
        page->tapRow(0);
    }, 1800);
    tour.addStep(u"players-history-"_s + layout, [s, t] {
        PlayerProfileScreen *page = profile(*s);
        if (!page)
            return t->fail(u"no player profile opened"_s);
        if (!page->record()->hasHistory())
            t->fail(u"the second opening shows no change since last time"_s);
        if (!page->record()->isFavourite())
            page->record()->toggleFavourite();
        page->openHistory();
    }, 1200);
    tour.addStep(u"players-breakdown-"_s + layout, [s, t] {
        auto *history = qobject_cast<PlayerHistoryScreen *>(s->navigator.top(Tab));
        // Two points or more once the backend played battles between the openings.
        if (!history || history->points().isEmpty())
            t->fail(u"the history chart has no points"_s);
        s->navigator.pop(Tab);
        if (PlayerProfileScreen *page = profile(*s))
            page->openBreakdown();
    }, 1500);
    tour.addStep(u"players-favourites-"_s + layout, [s, t] {
        auto *breakdown = qobject_cast<PlayerBreakdownScreen *>(s->navigator.top(Tab));
        if (!breakdown || breakdown->groups().isEmpty())
            t->fail(u"the breakdown shows no groups"_s);
        s->navigator.popToRoot(Tab);
        if (PlayerSearchScreen *page = search(*s)) {
            page->searchCancelled();
            page->triggerBarButton(0);
        }
    }, 1200);
    tour.addStep(u"players-favourites-back-"_s + layout, [s] { s->navigator.popToRoot(Tab); }, 400);
}

} // namespace

void addPlayersTourSteps(Tour &tour, Services &services)
{
    addLayoutSteps(tour, services, u"phone"_s, 390, 844);
    addHistorySteps(tour, services, u"phone"_s, 390, 844);
    addLayoutSteps(tour, services, u"tablet"_s, 1024, 768);
    addHistorySteps(tour, services, u"tablet"_s, 1024, 768);
    tour.addStep(u"players-done"_s, [] { Tour::resizeWindow(390, 844); }, 300);
}
