#include "ui/ViewState.h"

#include "ui/Pictures.h"

using namespace Qt::StringLiterals;

QString ImageState::source() const
{
    if (!url.isEmpty())
        return Pictures::isWebAddress(url) ? url.toString() : Pictures::bundledSource(placeholder);
    return Pictures::bundledSource(name);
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
    if (!Pictures::isWebAddress(url))
        return bundled(placeholder);
    ImageState image;
    image.url = url;
    image.placeholder = placeholder;
    return image;
}

QString ButtonState::imageSource() const
{
    return Pictures::bundledSource(image);
}
