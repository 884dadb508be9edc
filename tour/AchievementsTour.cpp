#include "AchievementsTour.h"

#include "AchievementDetailScreen.h"
#include "MainMenuScreen.h"
#include "ShellTour.h"
#include "AchievementListScreen.h"
#include "Tour.h"

#include "services/AlertPresenter.h"
#include "services/MenuPresenter.h"
#include "services/Navigator.h"
#include "services/ProgressOverlay.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Null when the tab's top screen is of another type, which the steps use as their test that a
// screen opened.
template <typename T> T *topOfMenuTab(Services &s)
{
    return qobject_cast<T *>(s.navigator.top(0));
}

// The first row of the catalogue whose achievement has options; -1 for none.
int rowWithOptions(const AchievementListScreen &catalogue)
{
    const GroupedListModel &rows = catalogue.model();
    for (int i = 0; i < rows.rowCount(); ++i) {
        if (!rows.row(i).record.value(u"options"_s).toArray().isEmpty())
            return i;
    }
    return -1;
}

void addWalk(Tour &tour, Services &services, const QString &layout)
{
    Services *s = &services;
    Tour *t = &tour;
    const QString prefix = u"achievements-"_s + layout;

    tour.addStep(prefix, [s, t] {
        auto *menu = mainMenuOnTop(*s);
        if (!menu)
            return t->fail(u"no main menu on the first tab"_s);
        menu->pushAchievements();
        if (!topOfMenuTab<AchievementListScreen>(*s))
            t->fail(u"the main menu's Achievements opened nothing"_s);
    }, 2500);

    tour.addStep(prefix + u"-search"_s, [s, t] {
        auto *catalogue = topOfMenuTab<AchievementListScreen>(*s);
        if (!catalogue || catalogue->rowCount() == 0)
            return t->fail(u"the achievement catalogue shows nothing"_s);
        if (s->overlay.isVisible())
            return t->fail(u"the catalogue is still loading"_s);
        catalogue->updateSearchResultsForSearchController(u"mastery"_s);
        if (catalogue->rowCount() == 0)
            t->fail(u"searching \"mastery\" finds nothing"_s);
    }, 900);

    tour.addStep(prefix + u"-options"_s, [s, t] {
        auto *catalogue = topOfMenuTab<AchievementListScreen>(*s);
        const int row = catalogue ? rowWithOptions(*catalogue) : -1;
        if (row < 0)
            return t->fail(u"no achievement with options in the search result"_s);
        catalogue->tapRow(row);
        auto *detail = topOfMenuTab<AchievementDetailScreen>(*s);
        if (!detail || detail->showsRecord() || detail->rowCount() == 0)
            t->fail(u"the option list is empty"_s);
    }, 1500);

    tour.addStep(prefix + u"-fields"_s, [s, t] {
        auto *options = topOfMenuTab<AchievementDetailScreen>(*s);
        if (!options)
            return t->fail(u"no option list"_s);
        options->tapRow(0);
        auto *fields = topOfMenuTab<AchievementDetailScreen>(*s);
        if (!fields || fields == options || !fields->showsRecord() || fields->rowCount() == 0)
            t->fail(u"the option's field view is empty"_s);
    }, 1500);
}

} // namespace

void addAchievementsTourSteps(Tour &tour, Services &services)
{
    Services *s = &services;
    Tour *t = &tour;
    addWalk(tour, services, u"phone"_s);

    // Opened for one medal, as a player profile's medal row does.
    tour.addStep(u"achievements-medal"_s, [s, t] {
        s->navigator.popToRoot(0);
        Screen *screen = s->factory.create(u"AchievementListScreen"_s, *s);
        if (!screen)
            return t->fail(u"AchievementListScreen is not registered"_s);
        screen->setProperty("medalKey", u"markOfMastery"_s);
        s->navigator.push(screen, true);
        auto *catalogue = qobject_cast<AchievementListScreen *>(screen);
        if (catalogue->rowCount() == 0)
            t->fail(u"the catalogue for markOfMastery lists nothing"_s);
    }, 1200);

    tour.addStep(u"achievements-tablet-layout"_s, [s] {
        s->navigator.popToRoot(0);
        Tour::resizeWindow(1024, 768);
    }, 600);
    addWalk(tour, services, u"tablet"_s);
    tour.addStep(u"achievements-done"_s, [s] {
        s->navigator.popToRoot(0);
        Tour::resizeWindow(390, 844);
    }, 600);
}
