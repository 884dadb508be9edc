#include "ui/ViewState.h"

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
        return url.toString();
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
    ImageState image;
    image.url = url;
    image.placeholder = placeholder;
    return image;
}

ImageState ImageState::webPicture(const QString &address, const QString &placeholder)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty())
        return remote(url, placeholder);
    return bundled(placeholder);
}

QString ButtonState::imageSource() const
{
    return bundledImageSource(image);
}
