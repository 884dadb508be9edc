#pragma once

class ScreenFactory;

// "GrinboxRSS" and "MyRSS", the feed readers (openers create one by name, set
// its "uurl" property to the feed's address and push it), and the news, forum
// and guide lists "RootNewsVC", "RootForumsVC" and "RootGuidesVC".
void registerFeedsScreens(ScreenFactory &factory);
