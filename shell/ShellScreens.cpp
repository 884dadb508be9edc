/*
 * Ties screen names to functions that build them, so a screen is created by name, anew on each
 * call and without a parent.
 */
#include "ShellScreens.h"

#include "AppGalleryView.h"
#include "FavouritesVC.h"
#include "services/GlobalMethod.h"
#include "MainMenuVC.h"
#include "UniversalWebView.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"

using namespace Qt::StringLiterals;

void registerShellScreens(ScreenFactory &factory)
{
    factory.registerScreen(u"MainMenuVC"_s,
                           [](Services &services) -> Screen * { return new MainMenuVC(services); });
    // The name comes from the class's own constant, so callers using that constant cannot drift
    // from the registration.
    factory.registerScreen(FavouritesVC::ScreenName, [](Services &services) -> Screen * {
        return new FavouritesVC(services);
    });
    factory.registerScreen(u"UniversalWebView"_s, [](Services &services) -> Screen * {
        return new UniversalWebView(services);
    });
    factory.registerScreen(u"AppGalleryView"_s, [](Services &services) -> Screen * {
        return new AppGalleryView(services);
    });
}
