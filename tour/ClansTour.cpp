#include "ClansTour.h"

#include "ClanSearchScreen.h"
#include "ClanScreen.h"
#include "FavouritesScreen.h"
#include "Tour.h"

#include "json/Json.h"
#include "services/AlertPresenter.h"
#include "services/MenuPresenter.h"
#include "services/Navigator.h"
#include "services/Services.h"

#include <QGuiApplication>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

constexpr int Tab = 4;

ClanSearchScreen *search(Services &s)
{
    const QList<Screen *> stack = s.navigator.stack(Tab);
    return stack.isEmpty() ? nullptr : qobject_cast<ClanSearchScreen *>(stack.first());
}

ClanScreen *details(Services &s)
{
    return qobject_cast<ClanScreen *>(s.navigator.top(Tab));
}

// Searches `text` on the Clans tab, back at its root.
void searchFor(Services &s, Tour &t, const QString &text)
{
    Tour::closeOverlays(s);
    s.navigator.setCurrentTab(Tab);
    s.navigator.popToRoot(Tab);
    ClanSearchScreen *clans = search(s);
    if (!clans)
        return t.fail(u"no clan search on the Clans tab"_s);
    clans->searchEdited(text);
}

// Opens the row whose name is `name` (the first row when none is).
void openRow(Services &s, Tour &t, const QString &name)
{
    ClanSearchScreen *clans = search(s);
    if (!clans || clans->rowCount() == 0)
        return t.fail(u"the clan search found nothing for \"%1\""_s.arg(clans ? clans->searchText() : QString()));
    int row = 0;
    for (int i = 0; i < clans->rowCount(); ++i) {
        if (Json::text(clans->record(i).value(u"name"_s)) == name)
            row = i;
    }
    clans->tapRow(row);
}

void checkDetails(Services &s, Tour &t)
{
    ClanScreen *clan = details(s);
    if (!clan || clan->numberOfSections() == 0)
        t.fail(u"no clan details on the Clans tab"_s);
}

void addLayoutSteps(Tour &tour, Services &services, const QString &layout)
{
    Services *s = &services;
    Tour *t = &tour;
    tour.addStep(u"clans-search-"_s + layout, [s, t] { searchFor(*s, *t, u"iron"_s); }, 1500);
    tour.addStep(u"clans-details-"_s + layout, [s, t] { openRow(*s, *t, u"Iron Legion"_s); }, 1500);
    tour.addStep(u"clans-members-"_s + layout, [s, t] {
        checkDetails(*s, *t);
        // The list scrolled to its members is the view's own; here the filter shows them.
        if (ClanScreen *clan = details(*s))
            clan->searchEdited(u"officer"_s);
    }, 1200);
    tour.addStep(u"clans-markup-search-"_s + layout, [s, t] { searchFor(*s, *t, u"bold"_s); }, 1200);
    tour.addStep(u"clans-markup-details-"_s + layout, [s, t] { openRow(*s, *t, u"<b>Bold</b> & <i>Brave</i>"_s); },
                 1500);
    tour.addStep(u"clans-null-description-"_s + layout, [s, t] {
        checkDetails(*s, *t);
        searchFor(*s, *t, u"silnt"_s);
    }, 1200);
    tour.addStep(u"clans-null-description-details-"_s + layout, [s, t] { openRow(*s, *t, u"Silent Watch"_s); },
                 1500);
    tour.addStep(u"clans-picture-name-"_s + layout, [s, t] {
        checkDetails(*s, *t);
        searchFor(*s, *t, u"emblm"_s);
    }, 1000);
    tour.addStep(u"clans-picture-name-details-"_s + layout, [s, t] { openRow(*s, *t, u"Emblem Forge"_s); }, 1500);
}

// Iron Legion starred from its details, then the favourites list of the clan
// search, which names it.
void addFavouriteSteps(Tour &tour, Services &services)
{
    Services *s = &services;
    Tour *t = &tour;
    tour.addStep(u"clans-star-search"_s, [s, t] { searchFor(*s, *t, u"iron"_s); }, 1500);
    tour.addStep(u"clans-star-details"_s, [s, t] { openRow(*s, *t, u"Iron Legion"_s); }, 1500);
    tour.addStep(u"clans-starred"_s, [s, t] {
        ClanScreen *clan = details(*s);
        if (!clan)
            return t->fail(u"no clan details to star"_s);
        if (!clan->isFavourite())
            clan->toggleFavourite();
    }, 800);
    tour.addStep(u"clans-favourites"_s, [s, t] {
        Tour::closeOverlays(*s);
        s->navigator.popToRoot(Tab);
        if (ClanSearchScreen *clans = search(*s)) {
            clans->searchCancelled();
            clans->triggerBarButton(0);
        }
    }, 1200);
    tour.addStep(u"clans-favourites-back"_s, [s, t] {
        auto *favourites = qobject_cast<FavouritesScreen *>(s->navigator.top(Tab));
        if (!favourites)
            return t->fail(u"the clan search opens no favourites list"_s);
        bool named = false;
        for (const FavouriteRow &row : favourites->rows()->rows())
            named = named || row.title == u"Iron Legion";
        if (!named)
            t->fail(u"the favourites list does not name the starred clan"_s);
        s->navigator.popToRoot(Tab);
    }, 400);
}

} // namespace

void addClansTourSteps(Tour &tour, Services &services)
{
    Services *s = &services;
    Tour *t = &tour;
    addLayoutSteps(tour, services, u"phone"_s);
    tour.addStep(u"clans-tablet"_s, [s, t] {
        checkDetails(*s, *t);
        Tour::closeOverlays(*s);
        s->navigator.popToRoot(Tab);
        Tour::resizeWindow(1024, 768);
    }, 800);
    addLayoutSteps(tour, services, u"tablet"_s);
    addFavouriteSteps(tour, services);
    tour.addStep(u"clans-done"_s, [s] {
        Tour::closeOverlays(*s);
        s->navigator.popToRoot(Tab);
        if (ClanSearchScreen *clans = search(*s))
            clans->searchCancelled();
        Tour::resizeWindow(390, 844);
    }, 800);
}
