#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

// One item of an RSS or Atom feed, as the feed wrote it, with the plain texts
// the reader shows (converted where the feed was read, away from the window).
struct FeedItem
{
    std::optional<QString> title;   // may hold HTML; absent when the feed has none
    // HTML; absent when the feed has none. Once converted it is kept only for
    // a picture item (whose row reads it) and is empty otherwise.
    std::optional<QString> summary;
    QDateTime date;                 // invalid when the item has no (readable) date
    QString link;                   // empty when the item has none; resolved when relative
    QUrl thumbnail;                 // the item's own picture (http or https), or empty
    QString key;                    // what names the item within its feed: guid, id or link
    // The title and summary as plain text, once converted.
    bool converted = false;
    QString plainTitle;
    QString plainSummary;
};

// What the feed says about itself.
struct FeedInfo
{
    QString title; // empty when the feed names none
    QString link;
};
