/*
 * Gives the screen factory one creator for each feed screen, under the name that openers ask for.
 * A screen is built when its creator is called, not at registration.
 */
#include "FeedsScreens.h"

#include "GrinboxRSS.h"
#include "MyRSS.h"
#include "RootForumsVC.h"
#include "RootGuidesVC.h"
#include "RootNewsVC.h"
#include "services/ScreenFactory.h"

using namespace Qt::StringLiterals;

void registerFeedsScreens(ScreenFactory &factory)
{
    // The name is the only link between opener and class, so changing it here breaks openers that
    // still use the old one.
    factory.registerScreen(u"GrinboxRSS"_s,
                           [](Services &services) -> Screen * { return new GrinboxRSS(services); });
    factory.registerScreen(u"MyRSS"_s,
                           [](Services &services) -> Screen * { return new MyRSS(services); });
    factory.registerScreen(u"RootNewsVC"_s,
                           [](Services &services) -> Screen * { return new RootNewsVC(services); });
    factory.registerScreen(u"RootForumsVC"_s,
                           [](Services &services) -> Screen * { return new RootForumsVC(services); });
    factory.registerScreen(u"RootGuidesVC"_s,
                           [](Services &services) -> Screen * { return new RootGuidesVC(services); });
}
