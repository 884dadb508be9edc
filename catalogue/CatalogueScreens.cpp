#include "CatalogueScreens.h"

#include "CatalogueScreen.h"
#include "CataloguePicker.h"
#include "HullbookProgress.h"

#include "services/ScreenFactory.h"

#include <memory>

using namespace Qt::StringLiterals;

void registerCatalogueScreens(ScreenFactory &factory)
{
    // The page counter every catalogue screen of this factory shares, owned by
    // the factory's entries (the application's factory: the program's one).
    auto progress = std::make_shared<HullbookProgress>();
    factory.registerScreen(u"CatalogueScreen"_s, [progress](Services &services) -> Screen * {
        return new CatalogueScreen(services, *progress);
    });
    factory.registerScreen(u"CataloguePicker"_s, [progress](Services &services) -> Screen * {
        return new CataloguePicker(services, *progress);
    });
}

const AreaDescriptor catalogueArea{"catalogue", registerCatalogueScreens};
