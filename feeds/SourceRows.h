#pragma once

#include "ui/ShowCell.h"

#include <QJsonObject>
#include <QString>

// The rules every news, forum and guide row follows: its picture, its cell and
// what a tap opens.
namespace SourceRows {

inline const QString RedArrow = QStringLiteral("RedArrow.png");
inline const QString BlueArrow = QStringLiteral("BlueArrow.png");
inline const QString GreenArrow = QStringLiteral("GreenArrow.png");

// `img`: a bundled picture by its name, else a download of an http or https
// address; null, empty, not text, or a name that is neither gives `arrow`.
ImageState picture(const QJsonValue &img, const QString &arrow);
// The row: `title` (plain text, left-aligned; null shows nothing), the
// picture or the arrow, the disclosure arrow, a clear background.
ShowCell cell(const QJsonObject &record, const QString &arrow, qreal rowHeight);

// What a tap on a record opens.
struct Opener
{
    QString screen;   // "SourceFeedScreen" or "BrowserScreen"; empty: nothing opens
    QString property; // "feedAddress" or "link"
    QString address;
    bool opens() const { return !screen.isEmpty(); }
};
// `rss` null opens nothing; its integer value non-zero opens the feed reader,
// zero (or a missing flag) the browser. An empty link, or one that is not an
// http or https address, opens nothing either.
Opener openerFor(const QJsonObject &record);

} // namespace SourceRows
