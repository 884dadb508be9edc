#pragma once

#include "FeedReader.h"

// The humour site's feed, opened from the main menu: picture and post items
// are shown as their pictures.
class HumourFeedScreen : public FeedReader
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the screen factory")
public:
    explicit HumourFeedScreen(Services &services, QObject *parent = nullptr);
    static FeedReader::Look look();
};
