/*
 * Carries the window's geometry, maximized state and current tab between runs. restore() sets the
 * normal size and place before maximizing, so that leaving the maximized state has them to go back
 * to. It must run after the tabs have their screens, since an empty tab is not chosen.
 */
#include "WindowState.h"

#include "services/Navigator.h"
#include "services/UserDefaults.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

WindowState::WindowState(UserDefaults &defaults, Navigator &navigator)
    : m_defaults(defaults)
    , m_navigator(navigator)
{
}

void WindowState::restore(QWindow &window) const
{
    const QRect stored = m_defaults.objectForKey(GeometryKey).toRect();
    // Without a stored rectangle this is invalid, and the window keeps its size and place.
    if (stored.isValid()) {
        const QSize size = stored.size().expandedTo(window.minimumSize());
        window.resize(size);
        const QRect wanted(stored.topLeft(), size);
        // Only the top 40 pixels are tested: for a height of 600 the bottom edge moves up by 560.
        for (const QScreen *screen : QGuiApplication::screens()) {
            // At least a corner of the title bar stays reachable.
            if (screen->availableGeometry().intersects(wanted.adjusted(0, 0, 0, -size.height() + 40))) {
                window.setPosition(wanted.topLeft());
                break;
            }
        }
    }
    if (m_defaults.boolForKey(MaximizedKey))
        window.setWindowStates(Qt::WindowMaximized);

    if (m_defaults.contains(TabKey)) {
        const int tab = int(m_defaults.integerForKey(TabKey));
        if (tab >= 0 && tab < m_navigator.tabCount() && !m_navigator.stack(tab).isEmpty())
            m_navigator.setCurrentTab(tab);
    }
}

void WindowState::save(const QWindow &window)
{
    // Full screen is stored as maximized, and comes back as such.
    const bool maximized = window.windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    // A window that fills the screen keeps the size it will go back to.
    if (!maximized || !m_defaults.contains(GeometryKey))
        m_defaults.setObject(GeometryKey, window.geometry());
    m_defaults.setObject(MaximizedKey, maximized);
    m_defaults.setObject(TabKey, m_navigator.currentTab());
    m_defaults.synchronize();
}
