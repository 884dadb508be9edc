#pragma once

#include "UnitRecord.h"
#include "ui/ShowCell.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The notes list (INFO view) and the picture gallery of a vehicle.
namespace VehicleNotes {

inline const QString Legend = QStringLiteral(
    "ORANGE - commander, gunner, loader.    RED - engine, fuel, transmission.    "
    "GREEN - vulnerable zones.    WHITE - ammo rack.    BLUE - driver.");
inline const QString ArmorCaption = QStringLiteral("Armor.");
inline const QString NoteFont = QStringLiteral("GravenCondC");
inline constexpr qreal NoteFontSize = 20;

// addTextToList: a note item whose `text` is the given text.
QJsonObject addTextToList(const QString &text);
// The notes of a vehicle from the content server's `data`: its description
// first, then every item received. Empty when `data` holds no item.
QJsonArray buildNotes(const QString &description, const QJsonValue &data);

// countChars: a row's height.
int countChars(const QJsonObject &item, bool tablet);
// One row of the notes table, built fresh.
ShowCell noteCell(const QJsonObject &item, int row, bool tablet, qreal width);
bool isPictureItem(const QJsonObject &item);

// The text size a pinch of `scale` gives (0.6 < scale < 2.2), or none.
std::optional<qreal> pinchFontSize(float scale);

struct Photo
{
    QString image;   // bundled image name ("" for an address)
    QString address; // remote picture
    QString caption;
};
// The gallery of a note item with a picture: that one picture.
// Of a record: the bundled weak-spot pictures I_1 … I_5 and the armour scheme
// I_0 of its profile's `tank_id`, those that exist, with their captions.
// `exists` answers with the bundled file name or "" (Helper::checkImageExists).
QList<Photo> galleryPhotos(const QJsonObject &itemOrRecord,
                           const std::function<QString(const QString &)> &tr,
                           const std::function<QString(const QString &)> &exists);

} // namespace VehicleNotes
