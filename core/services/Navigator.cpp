#include "services/Navigator.h"

#include "services/Log.h"
#include "ui/Screen.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

Navigator::Navigator(int tabCount, QObject *parent) : QObject(parent)
{
    // At least one tab exists even for a count of 0, so the initial current tab 0 is a valid
    // index.
    m_stacks.resize(qMax(1, tabCount));
}

Navigator::~Navigator()
{
    // The screens are gathered and the members emptied before any deletion, so nothing here points
    // to a deleted screen. Left to the QObject parent, they would be deleted only after these
    // members are gone.
    QList<Screen *> all;
    for (const QList<Screen *> &stack : std::as_const(m_stacks))
        all += stack;
    if (m_presented)
        all.append(m_presented.data());
    m_stacks.clear();
    m_presented.clear();
    for (Screen *screen : all) {
        // Keeps destroyed from calling back into a navigator that is being torn down.
        disconnect(screen, nullptr, this, nullptr);
        delete screen;
    }
}

void Navigator::adopt(Screen *screen)
{
    // Parented to the navigator so that QML never collects a screen it was handed.
    screen->setParent(this);
    QQmlEngine::setObjectOwnership(screen, QQmlEngine::CppOwnership);
    connect(screen, &QObject::destroyed, this, &Navigator::forget, Qt::UniqueConnection);
}

void Navigator::release(Screen *screen)
{
    // The screen is already out of the stacks, so forget() has nothing to do for it. deleteLater()
    // keeps it valid until the event loop runs, which lets a screen pop itself from its own
    // method.
    disconnect(screen, &QObject::destroyed, this, &Navigator::forget);
    screen->deleteLater();
}

void Navigator::forget(QObject *object)
{
    // A screen deleted by someone else: drop the dangling entry.
    for (int tab = 0; tab < m_stacks.size(); ++tab) {
        // destroyed is emitted when the Screen part is already gone, so the pointers are only
        // compared and nothing is called on them.
        const auto removed = m_stacks[tab].removeIf(
            [object](Screen *s) { return static_cast<QObject *>(s) == object; });
        if (removed > 0)
            emit stackChanged(tab, u"remove"_s, false);
    }
}

bool Navigator::holds(const Screen *screen) const
{
    // Guards against a screen being held in two places, which would release it twice.
    return tabOf(screen) >= 0 || (m_presented && m_presented.data() == screen);
}

void Navigator::setCurrentTab(int tab)
{
    if (tab < 0 || tab >= m_stacks.size() || tab == m_currentTab)
        return;
    if (Screen *old = top(m_currentTab))
        old->aboutToHide();
    m_currentTab = tab;
    emit currentTabChanged();
    if (Screen *now = top(m_currentTab))
        appear(now);
}

void Navigator::setRoot(int tab, Screen *screen)
{
    if (!screen || tab < 0 || tab >= m_stacks.size() || holds(screen))
        return;
    const QList<Screen *> old = m_stacks[tab];
    const bool visible = tab == m_currentTab;
    if (visible && !old.isEmpty())
        old.last()->aboutToHide();
    adopt(screen);
    m_stacks[tab] = {screen};
    if (visible)
        appear(screen);
    emit stackChanged(tab, u"root"_s, false);
    for (Screen *s : old)
        release(s);
}

void Navigator::push(Screen *screen, bool animated)
{
    pushOnTab(m_currentTab, screen, animated);
}

void Navigator::pushOnTab(int tab, Screen *screen, bool animated)
{
    if (!screen || holds(screen))
        return;
    if (tab < 0 || tab >= m_stacks.size()) {
        qCWarning(lcCore) << "push onto a tab that does not exist:" << tab;
        screen->deleteLater();
        return;
    }
    const bool visible = tab == m_currentTab;
    adopt(screen);
    if (visible)
        screen->setUpOnce();
    if (visible && !m_stacks[tab].isEmpty())
        m_stacks[tab].last()->aboutToHide();
    m_stacks[tab].append(screen);
    if (visible)
        appear(screen);
    emit stackChanged(tab, u"push"_s, animated);
}

void Navigator::pop(int tab)
{
    tab = resolve(tab);
    if (tab < 0 || tab >= m_stacks.size() || m_stacks[tab].size() < 2)
        return;
    const bool visible = tab == m_currentTab;
    Screen *leaving = m_stacks[tab].takeLast();
    if (visible) {
        leaving->aboutToHide();
        appear(m_stacks[tab].last());
    }
    emit stackChanged(tab, u"pop"_s, true);
    release(leaving);
}

void Navigator::popToRoot(int tab)
{
    tab = resolve(tab);
    if (tab < 0 || tab >= m_stacks.size() || m_stacks[tab].size() < 2)
        return;
    const bool visible = tab == m_currentTab;
    const QList<Screen *> leaving = m_stacks[tab].mid(1);
    m_stacks[tab].resize(1);
    if (visible) {
        leaving.last()->aboutToHide();
        appear(m_stacks[tab].first());
    }
    emit stackChanged(tab, u"pop"_s, true);
    for (Screen *s : leaving)
        release(s);
}

void Navigator::tapTab(int tab)
{
    if (tab == m_currentTab)
        popToRoot(tab);
    else
        setCurrentTab(tab);
}

void Navigator::removeAt(int tab, int index)
{
    if (tab < 0 || tab >= m_stacks.size())
        return;
    QList<Screen *> &stack = m_stacks[tab];
    if (index < 0 || index >= stack.size() - 1)
        return; // never the top: that is pop
    // A screen below the top is not showing, so no appearance calls are made.
    Screen *removed = stack.takeAt(index);
    emit stackChanged(tab, u"remove"_s, false);
    release(removed);
}

QList<Screen *> Navigator::stack(int tab) const
{
    tab = resolve(tab);
    if (tab < 0 || tab >= m_stacks.size())
        return {};
    return m_stacks.at(tab);
}

QList<QObject *> Navigator::stackObjects(int tab) const
{
    QList<QObject *> objects;
    for (Screen *screen : stack(tab))
        objects.append(screen);
    return objects;
}

Screen *Navigator::top(int tab) const
{
    tab = resolve(tab);
    if (tab < 0 || tab >= m_stacks.size() || m_stacks.at(tab).isEmpty())
        return nullptr;
    return m_stacks.at(tab).last();
}

int Navigator::tabOf(const Screen *screen) const
{
    if (!screen)
        return -1;
    for (int tab = 0; tab < m_stacks.size(); ++tab) {
        if (m_stacks.at(tab).contains(screen))
            return tab;
    }
    return -1;
}

void Navigator::present(Screen *screen, bool animated)
{
    Q_UNUSED(animated)
    if (!screen || holds(screen))
        return;
    if (m_presented && m_dismissing)
        finishDismiss(); // the old one is on its way out: let it go now
    if (m_presented) {
        // One modal screen at a time; a second request is refused.
        qCWarning(lcCore) << "Attempt to present" << screen->className() << "while"
                          << m_presented->className() << "is presented";
        screen->deleteLater();
        return;
    }
    adopt(screen);
    m_presented = screen;
    m_dismissing = false;
    emit presentedChanged();
    appear(screen);
}

void Navigator::dismiss(bool animated)
{
    if (!m_presented || m_dismissing)
        return;
    m_presented->aboutToHide();
    if (!animated) {
        finishDismiss();
        return;
    }
    m_dismissing = true;
    emit presentedChanged();
}

void Navigator::dismissFinished()
{
    if (m_presented && m_dismissing)
        finishDismiss();
}

void Navigator::finishDismiss()
{
    Screen *leaving = m_presented.data();
    // Cleared before the signal, so listeners reading presented() get null.
    m_presented.clear();
    m_dismissing = false;
    emit presentedChanged();
    if (leaving)
        release(leaving);
}

Screen *Navigator::topMost() const
{
    if (m_presented && !m_dismissing)
        return m_presented.data();
    return top(m_currentTab);
}

void Navigator::appear(Screen *screen)
{
    screen->setUpOnce();
    screen->aboutToShow();
    screen->activate();
}
