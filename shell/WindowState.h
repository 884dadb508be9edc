#pragma once

#include <QRect>

class Navigator;
class QWindow;
class UserDefaults;

// The window as the user left it: its place and size, whether it filled the
// screen, and the chosen tab, kept in the settings from one run to the next.
// The tour neither restores nor stores it.
class WindowState
{
public:
    static inline const QString GeometryKey = QStringLiteral("windowGeometry");
    static inline const QString MaximizedKey = QStringLiteral("windowMaximized");
    static inline const QString TabKey = QStringLiteral("windowTab");

    WindowState(UserDefaults &defaults, Navigator &navigator);

    // Puts the window and the tab back as stored. A size below the window's
    // minimum grows to it; a place on no screen of today is left to the system;
    // a tab that does not exist, or whose screen is not part of the build, is not chosen.
    void restore(QWindow &window) const;
    // Stores the window's place, size and the current tab (the size it had
    // before it filled the screen, when it does).
    void save(const QWindow &window);

private:
    UserDefaults &m_defaults;
    Navigator &m_navigator;
};
