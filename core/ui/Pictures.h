#pragma once

#include "ui/ViewState.h"

#include <QString>
#include <QUrl>

// Where a row's picture comes from: a picture bundled with the application,
// or an absolute http or https address. Nothing else is loaded.
namespace Pictures {

inline const QString Placeholder = QStringLiteral("placeholder.png");

// An absolute http or https address with a host (scheme in any case).
bool isWebAddress(const QUrl &url);
bool isWebAddress(const QString &text);
// True when `name` (exactly, no folders) is a picture bundled under :/images/.
bool isBundled(const QString &name);
// The bundled picture `name`; else a download of the address `name` with the
// placeholder and activity indicator while it loads; else `fallback`
// (nothing when empty).
ImageState picture(const QString &name, const QString &fallback);

} // namespace Pictures
