#include "ui/ViewState.h"

#include "vocabulary/Helper.h"

using namespace Qt::StringLiterals;

QString bundledImageSource(const QString &name)
{
    if (name.isEmpty())
        return {};
    return u"qrc:/images/"_s + name;
}

QString ImageState::source() const
{
    if (!url.isEmpty())
        return Helper::isWebAddress(url) ? url.toString() : bundledImageSource(placeholder);
    return bundledImageSource(name);
}

ImageState ImageState::bundled(const QString &name)
{
    ImageState image;
    image.name = name;
    return image;
}

ImageState ImageState::remote(const QUrl &url, const QString &placeholder)
{
    // Every picture address from outside comes through here: one that is not
    // an absolute http or https address (file:, data:, qrc:, relative) is
    // dropped and the placeholder shown alone.
    if (!Helper::isWebAddress(url))
        return bundled(placeholder);
    ImageState image;
    image.url = url;
    image.placeholder = placeholder;
    return image;
}

ImageState ImageState::webPicture(const QString &address, const QString &placeholder)
{
    return remote(QUrl(address, QUrl::StrictMode), placeholder);
}

QString ButtonState::imageSource() const
{
    return bundledImageSource(image);
}
