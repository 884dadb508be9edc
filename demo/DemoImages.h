#pragma once

#include <QByteArray>
#include <QString>

namespace demo {

// Draws the picture behind an image address of the server (vehicle pictures,
// notes pictures, clan emblems, medals, guide and news pictures, app icons,
// flags) as PNG bytes. The same path and seed always give the same picture.
// Empty when the path names no picture.
QByteArray renderImage(const QString &path, quint64 seed);

} // namespace demo
