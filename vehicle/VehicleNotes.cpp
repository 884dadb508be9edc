#include "VehicleNotes.h"

#include "json/Json.h"
#include "ui/Pictures.h"
#include "vocabulary/Helper.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace VehicleNotes {

QJsonObject addTextToList(const QString &text)
{
    return QJsonObject{{u"text"_s, text}};
}

// Anything but an array reads as an empty one, so the description is never listed alone.
QJsonArray buildNotes(const QString &description, const QJsonValue &data)
{
    const QJsonArray items = data.toArray();
    if (items.isEmpty())
        return {};
    QJsonArray list{addTextToList(description)};
    for (const QJsonValue &item : items)
        list.append(item);
    return list;
}

int countChars(const QJsonObject &item, bool tablet)
{
    const QString text = Json::text(item.value(u"text"_s));
    int height = 20;
    if (!text.isEmpty()) {
        // A line is counted as 49 characters, or 147 on a tablet. On a phone 100 characters give
        // 2.04 + 0.5, rounded to 3 lines and a height of 60; exactly 49 give 1.5, rounded to 2
        // lines and 40.
        const double quotient = double(text.size()) / (tablet ? 147 : 49);
        // round half away from zero of (quotient + 0.5): the whole lines plus one.
        height = int(std::round(quotient + 0.5)) * 20;
    }
    // Tested last so that the fixed picture height replaces the text height when an item has both.
    if (!Json::text(item.value(u"img"_s)).isEmpty())
        height = tablet ? 560 : 280;
    return height;
}

bool isPictureItem(const QJsonObject &item)
{
    const QJsonValue img = item.value(u"img"_s);
    return !Json::text(img).isEmpty() && Helper::isImagePath(img);
}

ShowCell noteCell(const QJsonObject &item, int row, bool tablet, qreal width)
{
    ShowCell cell;
    cell.nilAll();
    cell.height = countChars(item, tablet);
    if (isPictureItem(item)) {
        const QString address = Json::text(item.value(u"img"_s));
        cell.textBig2.text.clear();
        const QString bundled = address.section(u'/', -1);
        if (Pictures::isBundled(bundled)) {
            cell.icon2 = ImageState::bundled(bundled);
        } else {
            cell.spinning2 = true;
            cell.icon2 = ImageState::remote(QUrl(address), u"placeholder.png"_s);
            cell.icon2.activity = true;
        }
    } else {
        cell.icon2 = ImageState();
        cell.textBig1.fontFamily = NoteFont;
        cell.textBig1.fontSize = NoteFontSize;
        const QString text = Json::text(item.value(u"text"_s));
        if (!text.isEmpty()) {
            cell.textBig1.text = text;
            cell.textBig1.lines = 0;
            if (!cell.labelsShifted) {
                cell.textBig1.alignment = Qt::AlignLeft | Qt::AlignVCenter;
                cell.textBig1.frame = QRectF(15, 0, width - 30, cell.height);
                cell.labelsShifted = true;
            }
        }
    }
    // Odd rows are tinted (#CFE2F3 at 5 %), even rows clear.
    cell.backgroundColor = (row % 2 == 1) ? QColor(207, 226, 243, qRound(0.05 * 255))
                                          : QColor(Qt::transparent);
    return cell;
}

// Scales the base size, not the current one, so repeated pinches don't add up: 1.5 gives 30 each
// time. Both limits are excluded.
std::optional<qreal> pinchFontSize(float scale)
{
    if (scale > 0.6f && scale < 2.2f)
        return NoteFontSize * scale;
    return std::nullopt;
}

QList<Photo> galleryPhotos(const QJsonObject &itemOrRecord,
                           const std::function<QString(const QString &)> &tr,
                           const std::function<QString(const QString &)> &exists)
{
    QList<Photo> photos;
    // An item's own picture ends the search, so the bundled pictures are looked up only without an
    // img.
    const QString img = Json::text(itemOrRecord.value(u"img"_s));
    if (!img.isEmpty()) {
        photos.append({QString(), img, QString()});
        return photos;
    }
    const QString id = Json::text(Json::at(QJsonValue(itemOrRecord), u"VehicleProfile"_s, u"tank_id"_s));
    if (id.isEmpty())
        return photos;
    // The order is also the gallery order, and the caption choice below relies on the armour
    // picture being last, at index 5.
    const QStringList names{id + u"_1"_s, id + u"_2"_s, id + u"_3"_s,
                            id + u"_4"_s, id + u"_5"_s, id + u"_0"_s};
    for (int i = 0; i < names.size(); ++i) {
        const QString file = exists(names.at(i));
        if (file.size() > 1)
            photos.append({file, QString(), tr(i < 5 ? Legend : ArmorCaption)});
    }
    return photos;
}

} // namespace VehicleNotes
