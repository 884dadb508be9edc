#include "CatalogueScreens.h"

#include "Collection1VC.h"
#include "CollectionVC.h"

#include "services/ScreenFactory.h"

using namespace Qt::StringLiterals;

void registerCatalogueScreens(ScreenFactory &factory)
{
    factory.registerScreen(u"Collection1VC"_s,
                           [](Services &services) -> Screen * { return new Collection1VC(services); });
    factory.registerScreen(u"CollectionVC"_s,
                           [](Services &services) -> Screen * { return new CollectionVC(services); });
}
