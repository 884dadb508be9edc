#include "FeedsScreens.h"

#include "FeedScreen.h"
#include "ForumSourcesScreen.h"
#include "GuidesScreen.h"
#include "NewsSourcesScreen.h"
#include "services/ScreenFactory.h"

using namespace Qt::StringLiterals;

void registerFeedsScreens(ScreenFactory &factory)
{
    factory.registerScreen(u"HumourFeedScreen"_s, [](Services &services) -> Screen * {
        return new FeedScreen(services, FeedScreen::Style::Humour);
    });
    factory.registerScreen(u"SourceFeedScreen"_s, [](Services &services) -> Screen * {
        return new FeedScreen(services, FeedScreen::Style::Source);
    });
    factory.registerScreen(u"NewsSourcesScreen"_s,
                           [](Services &services) -> Screen * { return new NewsSourcesScreen(services); });
    factory.registerScreen(u"ForumSourcesScreen"_s,
                           [](Services &services) -> Screen * { return new ForumSourcesScreen(services); });
    factory.registerScreen(u"GuidesScreen"_s,
                           [](Services &services) -> Screen * { return new GuidesScreen(services); });
}

const AreaDescriptor feedsArea{"feeds", registerFeedsScreens};
