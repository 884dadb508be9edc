/*
 * Queues the player steps for both window sizes: a plain walk through the profile's segments, then
 * a second opening of the same account for its history, breakdown and favourites. The second part
 * needs the first, because a change since last time can only show once the account has been opened
 * before. Most steps first check what the previous step brought up and then start the next thing,
 * so moving or removing one also affects its neighbour's check.
 */
#include "PlayersTour.h"

#include "PlayerBreakdownVC.h"
#include "PlayerHistoryVC.h"
#include "PlayerSearchVC.h"
#include "PlayerVC.h"
#include "Tour.h"

#include "services/MenuPresenter.h"
#include "services/Navigator.h"
#include "services/Services.h"

#include <QGuiApplication>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

constexpr int Tab = 3;

void resizeWindow(int width, int height)
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible())
            window->resize(width, height);
    }
}

// Takes the bottom screen of the stack, so it works while a profile is open above the search.
PlayerSearchVC *search(Services &s)
{
    const QList<Screen *> stack = s.navigator.stack(Tab);
    return stack.isEmpty() ? nullptr : qobject_cast<PlayerSearchVC *>(stack.first());
}

PlayerVC *profile(Services &s)
{
    return qobject_cast<PlayerVC *>(s.navigator.top(Tab));
}

// A step that searches PlayerOne on the Players tab, in a window of that size.
void addSearchStep(Tour &tour, Services &services, const QString &name, int width, int height)
{
    Services *s = &services;
    Tour *t = &tour;
    tour.addStep(name, [s, t, width, height] {
        resizeWindow(width, height);
        // A menu left open by an earlier step would otherwise stay over the search.
        s->menus.close();
        s->navigator.setCurrentTab(Tab);
        s->navigator.popToRoot(Tab);
        PlayerSearchVC *vc = search(*s);
        if (!vc)
            return t->fail(u"no player search on the Players tab"_s);
        vc->searchBarTextDidChange(u"PlayerOne"_s);
    }, 1500);
}

void addLayoutSteps(Tour &tour, Services &services, const QString &layout, int width, int height)
{
    Services *s = &services;
    Tour *t = &tour;
    addSearchStep(tour, services, u"players-search-"_s + layout, width, height);
    tour.addStep(u"players-stats-"_s + layout, [s, t] {
        PlayerSearchVC *vc = search(*s);
        if (!vc || vc->rowCount() == 0)
            return t->fail(u"searching PlayerOne finds no account"_s);
        // The highlighted text is compared in upper case although the search was typed as
        // PlayerOne.
        if (vc->shimmerTextSearch() != u"PLAYERONE")
            t->fail(u"the exact match PlayerOne is not highlighted"_s);
        // The first row is opened even when the highlight is missing, so the steps after this one
        // still have a profile.
        vc->didSelectRow(0);
    }, 1800);
    tour.addStep(u"players-section-menu-"_s + layout, [s, t] {
        PlayerVC *vc = profile(*s);
        if (!vc)
            return t->fail(u"no player profile opened"_s);
        if (vc->numberOfSections() == 0)
            t->fail(u"the profile shows no statistics"_s);
        // The menu stays open at the end of this step; the next one closes it.
        vc->presentMenuFromNav();
    }, 900);
    tour.addStep(u"players-tanks-"_s + layout, [s, t] {
        s->menus.close();
        PlayerVC *vc = profile(*s);
        if (!vc)
            return t->fail(u"no player profile"_s);
        vc->segmentValueChange(PlayerVC::Tanks);
    }, 1800);
    tour.addStep(u"players-medals-"_s + layout, [s, t] {
        PlayerVC *vc = profile(*s);
        if (!vc)
            return t->fail(u"no player profile"_s);
        // Checks the vehicles that the step before switched to, so it must run before the segment
        // changes to medals.
        if (vc->numberOfRows(0) == 0)
            t->fail(u"the profile shows no vehicles"_s);
        vc->segmentValueChange(PlayerVC::Medals);
    }, 1200);
    tour.addStep(u"players-back-"_s + layout, [s] {
        // Puts the profile back on its first segment before leaving it, then clears the search for
        // the next run. Missing screens are passed over, since this step only tidies up.
        if (PlayerVC *vc = profile(*s))
            vc->segmentValueChange(PlayerVC::Stats);
        s->navigator.popToRoot(Tab);
        if (PlayerSearchVC *vc = search(*s))
            vc->searchBarCancelButtonClicked();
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
        PlayerSearchVC *vc = search(*s);
        if (!vc || vc->rowCount() == 0)
            return t->fail(u"searching PlayerOne finds no account"_s);
        vc->didSelectRow(0);
    }, 1800);
    tour.addStep(u"players-history-"_s + layout, [s, t] {
        PlayerVC *vc = profile(*s);
        if (!vc)
            return t->fail(u"no player profile opened"_s);
        // Fails if the profile has nothing to compare with, which is why addLayoutSteps must have
        // opened PlayerOne earlier.
        if (!vc->hasHistory())
            t->fail(u"the second opening shows no change since last time"_s);
        // Toggling without this test would take the star away again in the tablet run, after the
        // phone run had set it.
        if (!vc->isFavourite())
            vc->toggleFavourite();
        vc->openHistory();
    }, 1200);
    tour.addStep(u"players-breakdown-"_s + layout, [s, t] {
        auto *history = qobject_cast<PlayerHistoryVC *>(s->navigator.top(Tab));
        // Two points or more once the backend played battles between the openings.
        if (!history || history->points().isEmpty())
            t->fail(u"the history chart has no points"_s);
        // The chart's points are read before it is popped. One pop uncovers the profile, which the
        // breakdown is opened from.
        s->navigator.pop(Tab);
        if (PlayerVC *vc = profile(*s))
            vc->openBreakdown();
    }, 1500);
    tour.addStep(u"players-favourites-"_s + layout, [s, t] {
        auto *breakdown = qobject_cast<PlayerBreakdownVC *>(s->navigator.top(Tab));
        if (!breakdown || breakdown->groups().isEmpty())
            t->fail(u"the breakdown shows no groups"_s);
        // The breakdown was checked above while it was on top; the favourites are reached from the
        // search at the root.
        s->navigator.popToRoot(Tab);
        if (PlayerSearchVC *vc = search(*s)) {
            vc->searchBarCancelButtonClicked();
            vc->triggerBarButton(0);
        }
    }, 1200);
    tour.addStep(u"players-favourites-back-"_s + layout, [s] { s->navigator.popToRoot(Tab); }, 400);
}

} // namespace

void addPlayersTourSteps(Tour &tour, Services &services)
{
    // For each size the plain walk comes before the history steps, which count on an earlier
    // opening.
    addLayoutSteps(tour, services, u"phone"_s, 390, 844);
    addHistorySteps(tour, services, u"phone"_s, 390, 844);
    addLayoutSteps(tour, services, u"tablet"_s, 1024, 768);
    addHistorySteps(tour, services, u"tablet"_s, 1024, 768);
    // Returns the window to phone size after the tablet run.
    tour.addStep(u"players-done"_s, [] { resizeWindow(390, 844); }, 300);
}
