#include "PlayersTour.h"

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

PlayerSearchVC *search(Services &s)
{
    const QList<Screen *> stack = s.navigator.stack(Tab);
    return stack.isEmpty() ? nullptr : qobject_cast<PlayerSearchVC *>(stack.first());
}

PlayerVC *profile(Services &s)
{
    return qobject_cast<PlayerVC *>(s.navigator.top(Tab));
}

void addLayoutSteps(Tour &tour, Services &services, const QString &layout, int width, int height)
{
    Services *s = &services;
    Tour *t = &tour;
    tour.addStep(u"players-search-"_s + layout, [s, t, width, height] {
        resizeWindow(width, height);
        s->menus.close();
        s->navigator.setCurrentTab(Tab);
        s->navigator.popToRoot(Tab);
        PlayerSearchVC *vc = search(*s);
        if (!vc)
            return t->fail(u"no player search on the Players tab"_s);
        vc->searchBarTextDidChange(u"PlayerOne"_s);
    }, 1500);
    tour.addStep(u"players-stats-"_s + layout, [s, t] {
        PlayerSearchVC *vc = search(*s);
        if (!vc || vc->rowCount() == 0)
            return t->fail(u"searching PlayerOne finds no account"_s);
        if (vc->shimmerTextSearch() != u"PLAYERONE")
            t->fail(u"the exact match PlayerOne is not highlighted"_s);
        vc->didSelectRow(0);
    }, 1800);
    tour.addStep(u"players-section-menu-"_s + layout, [s, t] {
        PlayerVC *vc = profile(*s);
        if (!vc)
            return t->fail(u"no player profile opened"_s);
        if (vc->numberOfSections() == 0)
            t->fail(u"the profile shows no statistics"_s);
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
        if (vc->numberOfRows(0) == 0)
            t->fail(u"the profile shows no vehicles"_s);
        vc->segmentValueChange(PlayerVC::Medals);
    }, 1200);
    tour.addStep(u"players-back-"_s + layout, [s] {
        if (PlayerVC *vc = profile(*s))
            vc->segmentValueChange(PlayerVC::Stats);
        s->navigator.popToRoot(Tab);
        if (PlayerSearchVC *vc = search(*s))
            vc->searchBarCancelButtonClicked();
    }, 400);
}

} // namespace

void addPlayersTourSteps(Tour &tour, Services &services)
{
    addLayoutSteps(tour, services, u"phone"_s, 390, 844);
    addLayoutSteps(tour, services, u"tablet"_s, 1024, 768);
    tour.addStep(u"players-done"_s, [] { resizeWindow(390, 844); }, 300);
}
