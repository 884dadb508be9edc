#pragma once

#include "ui/ViewState.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

class Localizer;

// How the achievement screens read a record (an achievement or one of its
// options): its title, its lower text and its pictures.
namespace AchievementText {

inline const QString BlueArrow = QStringLiteral("BlueArrow.png");
inline const QString Placeholder = QStringLiteral("placeholder.png");

// `name_i18n`; else `name` split at its capitals; else "".
QString title(const QJsonObject &record);
// Every "<br>" (any case, "<br/>" and "<br />" too) becomes one blank.
QString withoutBreaks(const QString &text);
// The description without line-break tags, then ". Condition: " and the
// condition when the record has one; empty or null parts are left out.
QString lowerText(const QJsonObject &record, const Localizer &localizer);

// The bundled image named exactly by the last "/"-separated part of `text`;
// empty when there is none.
QString bundledName(const QString &text);
// An absolute http or https address with a host.
bool isWebAddress(const QString &text);
// The picture for a value: the bundled image of its last part, else a download
// of the address (with the placeholder while it loads), else `fallback`
// (nothing when empty).
ImageState picture(const QJsonValue &value, const QString &fallback);
// A field value that shows as a picture: text naming an image (".png",
// ".jpg", ".jpeg", ".gif") that is a bundled image or a web address. A
// description that merely mentions "x.png" stays text.
bool isImageValue(const QJsonValue &value);

} // namespace AchievementText
