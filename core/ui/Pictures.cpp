#include "ui/Pictures.h"

#include "vocabulary/Helper.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace Pictures {

bool isWebAddress(const QUrl &url)
{
    return Helper::isWebAddress(url);
}

bool isWebAddress(const QString &text)
{
    return isWebAddress(QUrl(text, QUrl::StrictMode));
}

bool isBundled(const QString &name)
{
    if (name.isEmpty() || name == u"."_s || name == u".."_s || name.contains(u'/') ||
        name.contains(u'\\') || name.contains(QChar(0)))
        return false;
    return QFileInfo(u":/images/"_s + name).isFile();
}

ImageState picture(const QString &name, const QString &fallback)
{
    if (isBundled(name))
        return ImageState::bundled(name);
    if (isWebAddress(name)) {
        ImageState remote = ImageState::remote(QUrl(name, QUrl::StrictMode), Placeholder);
        remote.activity = true;
        return remote;
    }
    return fallback.isEmpty() ? ImageState() : ImageState::bundled(fallback);
}

} // namespace Pictures
