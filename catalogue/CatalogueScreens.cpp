#include "CatalogueScreens.h"

#include "Collection1VC.h"
#include "CollectionVC.h"
#include "HullbookProgress.h"

#include "services/ScreenFactory.h"

#include <memory>

using namespace Qt::StringLiterals;

void registerCatalogueScreens(ScreenFactory &factory)
{
    // The page counter every catalogue screen of this factory shares, owned by
    // the factory's entries (the application's factory: the program's one).
    auto progress = std::make_shared<HullbookProgress>();
    factory.registerScreen(u"Collection1VC"_s, [progress](Services &services) -> Screen * {
        return new Collection1VC(services, *progress);
    });
    factory.registerScreen(u"CollectionVC"_s, [progress](Services &services) -> Screen * {
        return new CollectionVC(services, *progress);
    });
}
