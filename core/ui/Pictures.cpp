/*
 * Turns picture names and addresses into resource URLs or ImageState values, looking for a bundled
 * file before treating the text as a web address.
 */
#include "ui/Pictures.h"

#include "vocabulary/Helper.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

QString Pictures::bundledSource(const QString &name)
{
    if (name.isEmpty())
        return {};
    // A dot anywhere counts as an extension: "tank" becomes "qrc:/images/tank.png", while
    // "tank.jpg" is kept as it is.
    return u"qrc:/images/"_s + (name.contains(u'.') ? name : name + u".png"_s);
}

bool Pictures::isWebAddress(const QUrl &url)
{
    return Helper::isWebAddress(url);
}

bool Pictures::isWebAddress(const QString &text)
{
    return isWebAddress(QUrl(text, QUrl::StrictMode));
}

bool Pictures::isBundled(const QString &name)
{
    // Separators and dot names are refused first, so the lookup below cannot leave the images
    // folder.
    if (name.isEmpty() || name == u"."_s || name == u".."_s || name.contains(u'/') ||
        name.contains(u'\\') || name.contains(QChar(0)))
        return false;
    return QFileInfo(u":/images/"_s + name).isFile();
}

ImageState Pictures::fromAddress(const QString &address, const QString &placeholder)
{
    return ImageState::remote(QUrl(address, QUrl::StrictMode), placeholder);
}

ImageState Pictures::picture(const QString &name, const QString &fallback)
{
    if (isBundled(name))
        return ImageState::bundled(name);
    if (isWebAddress(name)) {
        ImageState remote = ImageState::remote(QUrl(name, QUrl::StrictMode), Placeholder);
        // Set only here; fromAddress leaves the activity indicator as ImageState::remote made it.
        remote.activity = true;
        return remote;
    }
    return fallback.isEmpty() ? ImageState() : ImageState::bundled(fallback);
}
