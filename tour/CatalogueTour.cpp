#include "CatalogueTour.h"

#include "CatalogueScreen.h"
#include "CataloguePicker.h"
#include "Tour.h"

#include "json/Json.h"
#include "services/Navigator.h"
#include "services/ProgressOverlay.h"
#include "services/Services.h"

using namespace Qt::StringLiterals;

int tourCatalogueTab(Services &s)
{
    for (int tab = 0; tab < s.navigator.tabCount(); ++tab) {
        const QList<Screen *> stack = s.navigator.stack(tab);
        if (!stack.isEmpty()
            && (qobject_cast<CatalogueScreen *>(stack.first()) || qobject_cast<CataloguePicker *>(stack.first())))
            return tab;
    }
    return -1;
}

CatalogueScreen *tourCatalogue(Services &s, int *tabOut)
{
    const int tab = tourCatalogueTab(s);
    if (tab < 0)
        return nullptr;
    Screen *root = s.navigator.stack(tab).first();
    CatalogueScreen *catalogue = qobject_cast<CatalogueScreen *>(root);
    if (auto *container = qobject_cast<CataloguePicker *>(root))
        catalogue = container->catalogueScreen();
    if (catalogue && tabOut)
        *tabOut = tab;
    return catalogue;
}

void addCatalogueTourSteps(Tour &tour, Services &services)
{
    Services *s = &services;
    Tour *t = &tour;

    tour.addStep(u"hullbook-grid"_s, [s, t] {
        int tab = -1;
        if (!tourCatalogue(*s, &tab)) {
            t->fail(u"no catalogue on any tab"_s);
            return;
        }
        s->navigator.setCurrentTab(tab);
        s->navigator.popToRoot(tab);
    }, 5000); // the first opening downloads every page

    tour.addStep(u"hullbook-grid-loaded"_s, [s, t] {
        CatalogueScreen *c = tourCatalogue(*s);
        if (!c || c->grid()->count() == 0)
            t->fail(u"the catalogue shows no vehicles"_s);
        else if (s->overlay.isVisible() && !s->overlay.isSuccess())
            t->fail(u"the catalogue is still loading: "_s + s->overlay.status());
    }, 1500);

    // A complete new download, caught while its progress shows.
    tour.addStep(u"hullbook-reload-progress"_s, [s, t] {
        CatalogueScreen *c = tourCatalogue(*s);
        if (!c)
            return t->fail(u"no catalogue"_s);
        c->loading()->Reload();
    }, 40);

    tour.addStep(u"hullbook-reloaded"_s, [s, t] {
        CatalogueScreen *c = tourCatalogue(*s);
        if (!c || c->grid()->count() == 0)
            t->fail(u"the reloaded catalogue shows no vehicles"_s);
    }, 3000);

    tour.addStep(u"hullbook-filter-menu"_s, [s, t] {
        CatalogueScreen *c = tourCatalogue(*s);
        if (!c)
            return t->fail(u"no catalogue"_s);
        c->filter()->tapMenuRow(0, 6);  // U.S.S.R.
        c->filter()->tapMenuRow(0, 10); // Germany
        c->filter()->tapMenuRow(1, 0);  // OR
        c->filter()->openMenuColumn(0);
    }, 900);

    tour.addStep(u"hullbook-sort-menu"_s, [s, t] {
        CatalogueScreen *c = tourCatalogue(*s);
        if (!c)
            return t->fail(u"no catalogue"_s);
        c->filter()->openMenuColumn(2);
    }, 900);

    tour.addStep(u"hullbook-sorted-by-tier"_s, [s, t] {
        CatalogueScreen *c = tourCatalogue(*s);
        if (!c)
            return t->fail(u"no catalogue"_s);
        c->filter()->tapMenuRow(2, 4); // Tier
        if (c->grid()->count() == 0)
            t->fail(u"filtering by two nations with OR shows nothing"_s);
    }, 900);

    tour.addStep(u"hullbook-search"_s, [s, t] {
        CatalogueScreen *c = tourCatalogue(*s);
        if (!c)
            return t->fail(u"no catalogue"_s);
        c->loading()->checkAndLoad(); // back to the whole list, as "Reset" does
        const QString name = Json::text(c->grid()->record(0).value(u"short_name"_s));
        c->search()->searchTextDidChange(name);
        if (c->grid()->count() == 0 || !c->grid()->cell(0).shimmering)
            t->fail(u"searching the exact name \"%1\" shows no shimmering match"_s.arg(name));
    }, 1200);

    tour.addStep(u"hullbook-pick"_s, [s, t] {
        CatalogueScreen *c = tourCatalogue(*s);
        if (!c || c->grid()->count() == 0)
            return t->fail(u"nothing to pick"_s);
        c->pick()->didSelectItem(0);
    }, 3000);

    tour.addStep(u"hullbook-back"_s, [s] {
        int tab = -1;
        if (CatalogueScreen *c = tourCatalogue(*s, &tab)) {
            s->navigator.popToRoot(tab);
            c->search()->searchCancelled();
            c->search()->resetSearch();
            c->filter()->processFilter();
        }
    }, 600);
}
