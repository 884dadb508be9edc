#pragma once

#include "ui/ViewState.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The one place that turns a picture's name or address into what a view
// loads. A picture is either bundled with the application (under :/images/,
// by its file name) or an absolute http or https address; nothing else is
// loaded. QML reaches it as `Pictures.source(name)` (the `Theme.image` of
// Ironvale.Components calls it).
class Pictures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit Pictures(QObject *parent = nullptr) : QObject(parent) {}

    static inline const QString Placeholder = QStringLiteral("placeholder.png");

    // The resource address of the bundled picture `name`
    // ("qrc:/images/<name>"; a name without an extension is its .png);
    // empty for an empty name.
    static QString bundledSource(const QString &name);
    Q_INVOKABLE QString source(const QString &name) const { return bundledSource(name); }

    // An absolute http or https address with a host (scheme in any case).
    static bool isWebAddress(const QUrl &url);
    static bool isWebAddress(const QString &text);
    // True when `name` (exactly, no folders) is a picture bundled under :/images/.
    static bool isBundled(const QString &name);

    // A picture from an address a server wrote: loaded only from an absolute
    // http or https address, with the bundled `placeholder` while it loads;
    // anything else gives the placeholder alone (nothing when empty).
    static ImageState fromAddress(const QString &address, const QString &placeholder);
    // The bundled picture `name`; else a download of the address `name` with
    // the placeholder and activity indicator while it loads; else `fallback`
    // (nothing when empty).
    static ImageState picture(const QString &name, const QString &fallback);
};
