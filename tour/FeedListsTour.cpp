#include "FeedListsTour.h"

#include "AppDelegate.h"
#include "FeedsLog.h"

#include "FeedScreen.h"
#include "FeedSourceList.h"
#include "MainMenuScreen.h"
#include "ShellTour.h"
#include "SourceRows.h"
#include "Tour.h"
#include "BrowserScreen.h"

#include "services/Navigator.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"


using namespace Qt::StringLiterals;

namespace {

constexpr int GuidesTab = 1;

FeedSourceList *listOnTop(Services &s, int tab)
{
    // Null when a reader, a browser page or another screen covers the list.
    return qobject_cast<FeedSourceList *>(s.navigator.top(tab));
}

// Taps the first row that opens `screen` ("SourceFeedScreen" or "BrowserScreen").
bool tapRowOpening(FeedSourceList &list, const QString &screen)
{
    for (int i = 0; i < list.rowCount(); ++i) {
        if (SourceRows::openerFor(list.model().row(i).record).screen == screen) {
            list.tapRow(i);
            return true;
        }
    }
    return false;
}

void addWalk(Tour &tour, Services &services, const QString &layout, QSize size)
{
    Services *s = &services;
    Tour *t = &tour;
    tour.addStep(
        u"news-"_s + layout,
        [s, t, size] {
            Tour::resizeWindow(size.width(), size.height());
            MainMenuScreen *menu = mainMenuOnTop(*s);
            if (!menu)
                return t->fail(u"no main menu"_s);
            menu->pushNews();
            if (!listOnTop(*s, 0))
                t->fail(u"the news list did not open"_s);
        },
        2000);
    tour.addStep(
        u"news-feed-"_s + layout,
        [s, t] {
            FeedSourceList *news = listOnTop(*s, 0);
            if (!news || news->rowCount() == 0)
                return t->fail(u"the news list shows no rows"_s);
            if (!tapRowOpening(*news, u"SourceFeedScreen"_s) ||
                !qobject_cast<FeedScreen *>(s->navigator.top(0)))
                t->fail(u"a news feed did not open in the reader"_s);
        },
        2500);
    tour.addStep(
        u"forums-"_s + layout,
        [s, t] {
            MainMenuScreen *menu = mainMenuOnTop(*s);
            if (!menu)
                return t->fail(u"no main menu"_s);
            menu->pushForum();
            if (!listOnTop(*s, 0))
                t->fail(u"the forum list did not open"_s);
        },
        2000);
    tour.addStep(
        u"forums-search-"_s + layout,
        [s, t] {
            FeedSourceList *forums = listOnTop(*s, 0);
            if (!forums || forums->rowCount() == 0)
                return t->fail(u"the forum list shows no rows"_s);
            forums->updateSearchResultsForSearchController(u"News"_s);
            if (forums->rowCount() == 0)
                t->fail(u"searching the forums for News finds nothing"_s);
        },
        1200);
    tour.addStep(
        u"forums-web-"_s + layout,
        [s, t] {
            FeedSourceList *forums = listOnTop(*s, 0);
            if (!forums)
                return t->fail(u"no forum list"_s);
            forums->searchCancelled();
            if (!tapRowOpening(*forums, u"BrowserScreen"_s) ||
                !qobject_cast<BrowserScreen *>(s->navigator.top(0)))
                t->fail(u"a forum page did not open in the browser"_s);
        },
        3000);
    tour.addStep(
        u"guides-"_s + layout,
        [s, t] {
            mainMenuOnTop(*s);
            s->navigator.setCurrentTab(GuidesTab);
            s->navigator.popToRoot(GuidesTab);
            FeedSourceList *guides = listOnTop(*s, GuidesTab);
            if (!guides || guides->className() != u"GuidesScreen"_s)
                t->fail(u"the Guides tab holds no guide list"_s);
        },
        1500);
    tour.addStep(
        u"guides-web-"_s + layout,
        [s, t] {
            FeedSourceList *guides = listOnTop(*s, GuidesTab);
            if (!guides || guides->rowCount() == 0)
                return t->fail(u"the guide list shows no rows"_s);
            if (!tapRowOpening(*guides, u"BrowserScreen"_s) ||
                !qobject_cast<BrowserScreen *>(s->navigator.top(GuidesTab)))
                t->fail(u"a guide did not open in the browser on its own tab"_s);
        },
        3000);
    tour.addStep(
        u"guides-feed-"_s + layout,
        [s, t] {
            s->navigator.popToRoot(GuidesTab);
            FeedSourceList *guides = listOnTop(*s, GuidesTab);
            if (!guides || !tapRowOpening(*guides, u"SourceFeedScreen"_s) ||
                !qobject_cast<FeedScreen *>(s->navigator.top(GuidesTab)))
                t->fail(u"a guide feed did not open in the reader"_s);
        },
        2500);
}

} // namespace

void addFeedListsTourSteps(Tour &tour, Services &services)
{
    addWalk(tour, services, u"phone"_s, QSize(390, 844));
    addWalk(tour, services, u"tablet"_s, QSize(1024, 768));
    Services *s = &services;
    Tour *t = &tour;
    tour.addStep(
        u"every-entry-opens"_s,
        [s, t] {
            s->navigator.popToRoot(GuidesTab);
            Tour::resizeWindow(390, 844);
            MainMenuScreen *menu = mainMenuOnTop(*s);
            if (!menu)
                return t->fail(u"no main menu"_s);
            const QVariantMap available = menu->available();
            for (auto it = available.cbegin(); it != available.cend(); ++it) {
                if (!it.value().toBool())
                    t->fail(u"the main menu entry %1 opens no screen"_s.arg(it.key()));
            }
            // Every tab whose screen this build holds shows it (an area left out
            // of the build leaves its tab disabled).
            for (int tab = 0; tab < s->navigator.tabCount(); ++tab) {
                const QString root = AppDelegate::TabRootScreens.value(tab);
                if (!s->factory.has(root))
                    qCInfo(lcFeeds).noquote()
                        << u"Tab %1 (%2) is not part of this build"_s.arg(tab).arg(root);
                else if (s->navigator.stack(tab).isEmpty())
                    t->fail(u"tab %1 holds no screen"_s.arg(tab));
            }
        },
        400);
}
