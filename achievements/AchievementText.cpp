/*
 * Reads titles, texts and pictures out of JSON records for the achievement screens, keeping no
 * state between calls. The picture functions share bundledName and isWebAddress, so isImageValue
 * accepts just those values for which picture finds an image without its fallback.
 */
#include "AchievementText.h"

#include "json/Json.h"
#include "services/Localizer.h"
#include "vocabulary/Helper.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace AchievementText {

QString title(const QJsonObject &record)
{
    const QJsonValue localized = record.value(u"name_i18n"_s);
    if (Json::isPresent(localized))
        return Json::text(localized);
    const QJsonValue name = record.value(u"name"_s);
    if (Json::isPresent(name))
        return Helper::separateStringOnCap(Json::text(name));
    return {};
}

QString withoutBreaks(const QString &text)
{
    static const QRegularExpression lineBreak(u"<br\\s*/?>"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    QString plain = text;
    plain.replace(lineBreak, u" "_s);
    return plain;
}

QString lowerText(const QJsonObject &record, const Localizer &localizer)
{
    const QString description = withoutBreaks(Json::text(record.value(u"description"_s)));
    const QString condition = Json::text(record.value(u"condition"_s));
    if (condition.isEmpty())
        return description;
    // The pattern is looked up before the condition is filled in, so the translation table needs
    // one entry, not one per condition.
    if (description.isEmpty())
        return localizer.localizedText(u"Condition: %1"_s).arg(condition);
    // Both values go in with a single arg call, so a "%2" inside the description is not taken for
    // the placeholder.
    return localizer.localizedText(u"%1. Condition: %2"_s).arg(description, condition);
}

QString bundledName(const QString &text)
{
    // "a/b/x.png" gives "x.png"; without a slash lastIndexOf returns -1 and the whole text is
    // kept.
    const QString name = text.mid(text.lastIndexOf(u'/') + 1);
    if (name.isEmpty() || name == u"."_s || name == u".."_s || name.contains(QChar(0)))
        return {};
    return QFileInfo(u":/images/"_s + name).isFile() ? name : QString();
}

bool isWebAddress(const QString &text)
{
    // Strict parsing makes a malformed address invalid instead of repairing it.
    return Helper::isWebAddress(QUrl(text, QUrl::StrictMode));
}

ImageState picture(const QJsonValue &value, const QString &fallback)
{
    if (value.isString()) {
        const QString text = value.toString();
        const QString bundled = bundledName(text);
        // Checked first, so an address whose last part names a bundled image needs no download.
        if (!bundled.isEmpty())
            return ImageState::bundled(bundled);
        if (isWebAddress(text)) {
            ImageState remote = ImageState::remote(QUrl(text), Placeholder);
            remote.activity = true;
            return remote;
        }
    }
    return fallback.isEmpty() ? ImageState() : ImageState::bundled(fallback);
}

bool isImageValue(const QJsonValue &value)
{
    if (!value.isString() || !Helper::isImagePath(value))
        return false;
    const QString text = value.toString();
    return !bundledName(text).isEmpty() || isWebAddress(text);
}

} // namespace AchievementText
