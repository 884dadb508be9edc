#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class Screen;
class Services;

// Builds screens by the name they are registered under: the class name, or
// the name of a layout of it ("VehicleProfileTablet", the profile's tablet layout;
// "PlayerSearchScreen", ...). Each area registers the screens it holds; a name that
// is not registered (a screen not built yet) gives nullptr, and the menu entry
// that opens it is shown disabled.
class ScreenFactory
{
public:
    using Maker = std::function<Screen *(Services &)>;

    void registerScreen(const QString &name, Maker maker);
    bool has(const QString &name) const { return m_makers.contains(name); }
    Screen *create(const QString &name, Services &services) const;
    QStringList names() const { return m_makers.keys(); }

private:
    QHash<QString, Maker> m_makers;
};
