#include "ShellScreens.h"

#include "AppGalleryScreen.h"
#include "FavouritesScreen.h"
#include "services/GlobalActions.h"
#include "MainMenuScreen.h"
#include "BrowserScreen.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"

using namespace Qt::StringLiterals;

void registerShellScreens(ScreenFactory &factory)
{
    factory.registerScreen(u"MainMenuScreen"_s,
                           [](Services &services) -> Screen * { return new MainMenuScreen(services); });
    factory.registerScreen(FavouritesScreen::ScreenName, [](Services &services) -> Screen * {
        return new FavouritesScreen(services);
    });
    factory.registerScreen(u"BrowserScreen"_s, [](Services &services) -> Screen * {
        return new BrowserScreen(services);
    });
    factory.registerScreen(u"AppGalleryScreen"_s, [](Services &services) -> Screen * {
        return new AppGalleryScreen(services);
    });
}
