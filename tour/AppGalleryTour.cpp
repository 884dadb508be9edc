#include "AppGalleryTour.h"

#include "AppGalleryScreen.h"
#include "MainMenuScreen.h"
#include "Tour.h"

#include "services/Navigator.h"
#include "services/Services.h"


using namespace Qt::StringLiterals;

namespace {

AppGalleryScreen *gallery(Services &s)
{
    return qobject_cast<AppGalleryScreen *>(s.navigator.presented());
}

void addWalk(Tour &tour, Services &services, const QString &layout, QSize size)
{
    Services *s = &services;
    Tour *t = &tour;
    tour.addStep(
        u"gallery-"_s + layout,
        [s, t, size] {
            Tour::resizeWindow(size.width(), size.height());
            s->navigator.setCurrentTab(0);
            s->navigator.popToRoot(0);
            const QList<Screen *> stack = s->navigator.stack(0);
            auto *menu = stack.isEmpty() ? nullptr : qobject_cast<MainMenuScreen *>(stack.first());
            if (!menu)
                return t->fail(u"no main menu"_s);
            for (const MenuItem &item : menu->menuItems()) {
                if (item.text == u"More Apps"_s)
                    item.action();
            }
            if (!gallery(*s))
                t->fail(u"More Apps did not present the gallery"_s);
        },
        2500);
    tour.addStep(
        u"gallery-store-page-"_s + layout,
        [s, t] {
            AppGalleryScreen *g = gallery(*s);
            if (!g || g->rowCount() == 0)
                return t->fail(u"the gallery lists no programs"_s);
            g->tapRow(0);
        },
        3000);
    tour.addStep(
        u"gallery-list-again-"_s + layout,
        [s, t] {
            AppGalleryScreen *g = gallery(*s);
            if (!g || !g->storePage())
                return t->fail(u"the store page did not open inside the gallery"_s);
            g->done();
            if (g->storePage())
                t->fail(u"Done did not close the store page"_s);
        },
        800);
    tour.addStep(
        u"gallery-closed-"_s + layout,
        [s, t] {
            AppGalleryScreen *g = gallery(*s);
            if (!g)
                return t->fail(u"the gallery went away too early"_s);
            g->done();
        },
        900);
}

} // namespace

void addAppGalleryTourSteps(Tour &tour, Services &services)
{
    addWalk(tour, services, u"phone"_s, QSize(390, 844));
    addWalk(tour, services, u"tablet"_s, QSize(1024, 768));
    Services *s = &services;
    Tour *t = &tour;
    // Checks the closing in a step of its own, after the last done(), then restores the phone
    // size.
    tour.addStep(
        u"gallery-done"_s,
        [s, t] {
            if (s->navigator.presented())
                t->fail(u"Done did not close the gallery"_s);
            Tour::resizeWindow(390, 844);
        },
        300);
}
