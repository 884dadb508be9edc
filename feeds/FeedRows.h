#pragma once

#include "FeedItem.h"

#include <QString>
#include <QUrl>

// The reader's rules for one item: its texts, whether it is a picture item,
// the picture's address and a picture row's height (text rows are as high as
// their laid-out text).
namespace FeedRows {

inline constexpr int MaxPictureHeight = 2000;
inline constexpr int LineHeight = 20;
// A text row shows at most this many lines of its summary.
inline constexpr int MaxSummaryLines = 6;

// T: the title as plain text, or "[No Title]".
QString titleText(const FeedItem &item);
// S: the summary as plain text, or "[No Summary]".
QString summaryText(const FeedItem &item);
// A picture item's title holds "Картинка" or "Пост" (exact case).
bool isPictureItem(const QString &title);
// The number after `height="` in the raw summary, read up to the next quote
// and blank (leading digits, none give 0; at most MaxPictureHeight); -1 when
// the summary has no such attribute.
int pictureHeight(const QString &rawSummary);
// From the first "http" of the raw summary to the next quote and blank (or the
// end); empty unless that is a valid http or https address.
QUrl pictureAddress(const QString &rawSummary);
// A picture row: the picture's height + 20, or 20 without one.
int pictureRowHeight(const QString &rawSummary);

} // namespace FeedRows
