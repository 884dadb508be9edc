#pragma once

#include "FeedReader.h"

// Any feed a news, forum or guide row points at: every item shown as text,
// with the disclosure arrow.
class SourceFeedScreen : public FeedReader
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the screen factory")
public:
    explicit SourceFeedScreen(Services &services, QObject *parent = nullptr);
    static FeedReader::Look look();
};
