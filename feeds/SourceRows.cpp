#include "SourceRows.h"

#include "ui/Pictures.h"
#include "json/Json.h"

using namespace Qt::StringLiterals;

namespace SourceRows {

ImageState picture(const QJsonValue &img, const QString &arrow)
{
    return Pictures::picture(img.isString() ? img.toString() : QString(), arrow);
}

ShowCell cell(const QJsonObject &record, const QString &arrow, qreal rowHeight)
{
    ShowCell cell;
    cell.height = rowHeight;
    // The arrow only on a row that opens something.
    if (openerFor(record).opens())
        cell.setDisclosureIndicator();
    const QJsonValue title = record.value(u"title"_s);
    if (!title.isNull())
        cell.textBig1.text = Json::text(title);
    cell.textBig1.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    cell.icon1 = picture(record.value(u"img"_s), arrow);
    cell.spinning1 = false; // the picture's own indicator runs while it loads
    cell.backgroundColor = QColor(Qt::transparent);
    return cell;
}

Opener openerFor(const QJsonObject &record)
{
    const QJsonValue rss = record.value(u"rss"_s);
    if (rss.isNull())
        return {};
    const QString link = Json::text(record.value(u"link"_s)).trimmed();
    if (!Pictures::isWebAddress(link))
        return {};
    if (Json::integer(rss) != 0)
        return {u"SourceFeedScreen"_s, u"feedAddress"_s, link};
    return {u"BrowserScreen"_s, u"link"_s, link};
}

} // namespace SourceRows
