#include "FeedsTour.h"

#include "FeedListsTour.h"

#include "FeedParser.h"
#include "FeedScreen.h"
#include "MainMenuScreen.h"
#include "ShellTour.h"
#include "Tour.h"
#include "BrowserScreen.h"

#include "services/Config.h"
#include "services/Device.h"
#include "services/Navigator.h"
#include "services/ProgressOverlay.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

void addWalk(Tour &tour, Services &services, const QString &layout, QSize size)
{
    Services *s = &services;
    Tour *t = &tour;
    tour.addStep(u"feeds-humour-"_s + layout, [s, t, size] {
        Tour::resizeWindow(size.width(), size.height());
        MainMenuScreen *menu = mainMenuOnTop(*s);
        if (!menu)
            return t->fail(u"no main menu"_s);
        menu->Grinbox();
        if (!qobject_cast<FeedScreen *>(s->navigator.top(0)))
            t->fail(u"the humour feed did not open"_s);
    }, 2500);
    tour.addStep(u"feeds-humour-item-"_s + layout, [s, t] {
        auto *reader = qobject_cast<FeedScreen *>(s->navigator.top(0));
        if (!reader || reader->itemsToDisplay().isEmpty())
            return t->fail(u"the humour feed shows no items"_s);
        // A text item: its page.
        for (int i = 0; i < reader->sections()->count(); ++i) {
            if (!reader->sections()->at(i).picture) {
                reader->tapRow(i);
                break;
            }
        }
        if (!qobject_cast<BrowserScreen *>(s->navigator.top(0)))
            t->fail(u"the item did not open in the browser"_s);
    }, 3000);
    tour.addStep(u"feeds-unsorted-"_s + layout, [s, t] {
        mainMenuOnTop(*s);
        Screen *reader = s->factory.create(u"HumourFeedScreen"_s, *s);
        if (!reader)
            return t->fail(u"no HumourFeedScreen"_s);
        const QUrl humour(s->config.value(Config::FeedHumour));
        reader->setProperty("feedAddress", humour.resolved(QUrl(u"humour-mixed.rss"_s)).toString());
        s->navigator.push(reader, false);
    }, 2500);
    // Feeds as real sites publish them: RSS 1.0, pictures beside the text,
    // and items already opened shown as read.
    const auto openFeed = [s, t](const QString &file) {
        mainMenuOnTop(*s);
        Screen *reader = s->factory.create(u"SourceFeedScreen"_s, *s);
        if (!reader)
            return t->fail(u"no SourceFeedScreen"_s);
        const QUrl humour(s->config.value(Config::FeedHumour));
        reader->setProperty("feedAddress", humour.resolved(QUrl(file)).toString());
        s->navigator.push(reader, false);
    };
    tour.addStep(u"feeds-rss1-"_s + layout, [openFeed] { openFeed(u"radio.rss"_s); }, 2500);
    tour.addStep(u"feeds-thumbnails-"_s + layout, [openFeed] { openFeed(u"gallery.rss"_s); }, 3000);
    tour.addStep(u"feeds-podcast-"_s + layout, [openFeed] { openFeed(u"podcast.rss"_s); }, 2500);
    tour.addStep(u"feeds-read-"_s + layout, [s, t] {
        auto *reader = qobject_cast<FeedScreen *>(s->navigator.top(0));
        if (!reader || reader->sections()->count() < 3)
            return t->fail(u"the podcast feed shows no items"_s);
        // Two items opened and closed again, as a reader would.
        for (int i : {0, 2}) {
            reader->tapRow(i);
            if (!qobject_cast<BrowserScreen *>(s->navigator.top(0)))
                return t->fail(u"the item did not open in the browser"_s);
            s->navigator.pop(0);
        }
        if (!reader->sections()->at(0).read || !reader->sections()->at(2).read || reader->sections()->at(1).read)
            t->fail(u"the opened items are not shown as read"_s);
    }, 1500);
    tour.addStep(u"feeds-blog-"_s + layout, [s, t] {
        MainMenuScreen *menu = mainMenuOnTop(*s);
        if (!menu)
            return t->fail(u"no main menu"_s);
        menu->pushBlog();
        auto *page = qobject_cast<BrowserScreen *>(s->navigator.top(0));
        if (!page || page->pageUrl().isEmpty())
            t->fail(u"the blog did not open in the browser"_s);
    }, 3000);
}

} // namespace

void addFeedsTourSteps(Tour &tour, Services &services)
{
    addWalk(tour, services, u"phone"_s, QSize(390, 844));
    addWalk(tour, services, u"tablet"_s, QSize(1024, 768));
    // These steps set their own window sizes, so they do not depend on the size left by the walks
    // above.
    addFeedListsTourSteps(tour, services);
    Services *s = &services;
    tour.addStep(u"feeds-done"_s, [s] {
        mainMenuOnTop(*s);
        Tour::resizeWindow(390, 844);
    }, 300);
}
