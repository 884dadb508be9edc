#include "ShellTour.h"

#include "AppGalleryTour.h"
#include "services/GlobalActions.h"
#include "MainMenuScreen.h"
#include "Tour.h"
#include "TourSystemServices.h"
#include "services/AlertPresenter.h"
#include "services/MenuPresenter.h"
#include "services/Navigator.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"

using namespace Qt::StringLiterals;

namespace {
MainMenuScreen *mainMenu(Services &services)
{
    const QList<Screen *> stack = services.navigator.stack(0);
    return stack.isEmpty() ? nullptr : qobject_cast<MainMenuScreen *>(stack.first());
}

void closeEverything(Services &services)
{
    services.menus.close();
    while (services.alerts.isShowing())
        services.alerts.dismissCurrent();
}
} // namespace

void addShellTourSteps(Tour &tour, Services &services)
{
    Services *s = &services;
    Tour *t = &tour;
    tour.addStep(u"main-menu"_s, [s, t] {
        closeEverything(*s);
        s->navigator.setCurrentTab(0);
        s->navigator.popToRoot(0);
        if (!mainMenu(*s))
            t->fail(u"the first tab does not hold the main menu"_s);
    });
    tour.addStep(u"menu-dropdown"_s, [s, t] {
        MainMenuScreen *menu = mainMenu(*s);
        if (!menu)
            return t->fail(u"no main menu"_s);
        menu->triggerBarButton(0);
        if (!s->menus.isOpen() || s->menus.request().items.size() != 6)
            t->fail(u"the drop-down did not open with its six items"_s);
    });
    tour.addStep(u"menu-dropdown-right"_s, [s, t] {
        closeEverything(*s);
        MainMenuScreen *menu = mainMenu(*s);
        if (!menu)
            return t->fail(u"no main menu"_s);
        // From a control other than the left bar button: items aligned right.
        menu->presentMenuFromNav(MainMenuScreen::Sender{false, {}, {}});
        if (s->menus.alignment() != MenuPresenter::Right)
            t->fail(u"the drop-down is not aligned right"_s);
    });
    tour.addStep(u"leave-confirmation"_s, [s, t] {
        closeEverything(*s);
        MainMenuScreen *menu = mainMenu(*s);
        if (!menu)
            return t->fail(u"no main menu"_s);
        menu->pushTessmark();
        if (s->alerts.buttonTitles().size() != 2)
            t->fail(u"the leave confirmation has no two buttons"_s);
    });
    tour.addStep(u"alert-two-buttons"_s, [s, t] {
        s->alerts.press(0); // "Stay"
        GlobalActions(*s).showAlert(s->localizedText(u"Ironvale"_s),
                                          s->localizedText(u"Welcome to the Ironvale Companion."_s),
                                          s->localizedText(u"OK"_s), s->localizedText(u"Cancel"_s));
        if (s->alerts.buttonTitles().size() != 2)
            t->fail(u"the alert has no two buttons"_s);
    });
    tour.addStep(u"feedback-mail"_s, [s, t] {
        closeEverything(*s);
        MainMenuScreen *menu = mainMenu(*s);
        if (!menu)
            return t->fail(u"no main menu"_s);
        auto *recorder = dynamic_cast<TourSystemServices *>(&s->system);
        const int before = recorder ? int(recorder->mails().size()) : 0;
        const QList<MenuItem> &items = menu->menuItems();
        for (const MenuItem &item : items) {
            if (item.text == u"Feedback"_s)
                item.action();
        }
        if (recorder && recorder->mails().size() != before + 1)
            t->fail(u"the feedback mail was not composed"_s);
        else if (recorder) {
            // The tour's stand-in for the mail client: show what it was handed.
            const TourSystemServices::Mail &mail = recorder->mails().last();
            GlobalActions(*s).showAlert(u"mailto:"_s + mail.to.join(u", "_s),
                                              u"Subject: %1\n\n%2"_s.arg(mail.subject, mail.body),
                                              u"OK"_s);
        }
    });
    tour.addStep(u"menu-home"_s, [s] { closeEverything(*s); }, 200);
    addAppGalleryTourSteps(tour, services);
}

MainMenuScreen *mainMenuOnTop(Services &s)
{
    while (s.alerts.isShowing())
        s.alerts.dismissCurrent();
    s.menus.close();
    if (s.navigator.presented())
        s.navigator.dismiss(false);
    s.navigator.setCurrentTab(0);
    s.navigator.popToRoot(0);
    if (!qobject_cast<MainMenuScreen *>(s.navigator.top(0))) {
        if (auto *menu = qobject_cast<MainMenuScreen *>(s.factory.create(u"MainMenuScreen"_s, s))) {
            menu->setUpOnce();
            s.navigator.setRoot(0, menu);
        }
    }
    return qobject_cast<MainMenuScreen *>(s.navigator.top(0));
}
