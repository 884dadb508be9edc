#pragma once

class ScreenFactory;

// "GrinboxRSS" and "MyRSS", the feed readers. Openers create one by name, set
// its "uurl" property to the feed's address and push it.
void registerFeedsScreens(ScreenFactory &factory);
