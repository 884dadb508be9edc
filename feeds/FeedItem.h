#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// One item of an RSS 2.0 or Atom feed, as the feed wrote it.
struct FeedItem
{
    std::optional<QString> title;   // may hold HTML; absent when the feed has none
    std::optional<QString> summary; // HTML; absent when the feed has none
    QDateTime date;                 // invalid when the item has no (readable) date
    QString link;                   // empty when the item has none
};

// What the feed says about itself.
struct FeedInfo
{
    QString title; // empty when the feed names none
    QString link;
};
