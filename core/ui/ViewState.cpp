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

QString ButtonState::imageSource() const
{
    return bundledImageSource(image);
}
