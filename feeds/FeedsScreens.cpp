#include "FeedsScreens.h"

#include "GrinboxRSS.h"
#include "MyRSS.h"
#include "services/ScreenFactory.h"

using namespace Qt::StringLiterals;

void registerFeedsScreens(ScreenFactory &factory)
{
    factory.registerScreen(u"GrinboxRSS"_s,
                           [](Services &services) -> Screen * { return new GrinboxRSS(services); });
    factory.registerScreen(u"MyRSS"_s,
                           [](Services &services) -> Screen * { return new MyRSS(services); });
}
