#pragma once

#include "services/AreaDescriptor.h"

class ScreenFactory;

// "HumourFeedScreen" and "SourceFeedScreen", the two styles of FeedScreen (openers create one by name, set
// its "feedAddress" property to the feed's address and push it), and the news, forum
// and guide lists "NewsSourcesScreen", "ForumSourcesScreen" and "GuidesScreen".
void registerFeedsScreens(ScreenFactory &factory);

// The area's descriptor: its screens.
extern const AreaDescriptor feedsArea;
