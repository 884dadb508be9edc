#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "ui/Screen.h"

// One navigation stack per tab, plus one modally presented screen at a time.
// The navigator owns the screens it holds and deletes them when they leave.
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)
    Q_PROPERTY(int tabCount READ tabCount CONSTANT)
    Q_PROPERTY(Screen *presented READ presented NOTIFY presentedChanged)
    Q_PROPERTY(bool dismissing READ isDismissing NOTIFY presentedChanged)
public:
    explicit Navigator(int tabCount = 5, QObject *parent = nullptr);
    ~Navigator() override;

    int tabCount() const { return int(m_stacks.size()); }
    int currentTab() const { return m_currentTab; }
    void setCurrentTab(int tab);

    void setRoot(int tab, Screen *screen);
    // Pushes onto the current tab (or `tab`), animated unless told otherwise.
    void push(Screen *screen, bool animated = true);
    void pushOnTab(int tab, Screen *screen, bool animated = true);
    Q_INVOKABLE void pop(int tab = -1);
    Q_INVOKABLE void popToRoot(int tab = -1);
    // A tap on a tab of the tab bar: the current tab goes back to its root,
    // another tab becomes the current one.
    Q_INVOKABLE void tapTab(int tab);
    // Removes (and deletes) the screen at `index` of a tab's stack (not the top).
    void removeAt(int tab, int index);
    QList<Screen *> stack(int tab) const;
    Q_INVOKABLE QList<QObject *> stackObjects(int tab) const;
    Screen *top(int tab = -1) const;
    // The tab that holds `screen`, or -1.
    int tabOf(const Screen *screen) const;

    // Modal presentation (one screen at a time, above the tabs).
    void present(Screen *screen, bool animated = true);
    Q_INVOKABLE void dismiss(bool animated = true);
    Screen *presented() const { return m_presented; }
    bool isDismissing() const { return m_dismissing; }
    // The view finished its dismissal animation (QML calls this).
    Q_INVOKABLE void dismissFinished();
    // The screen on top of everything: the presented one (unless it is being
    // dismissed), else the top of the current tab.
    Screen *topMost() const;
    // The top screen of the current tab (what an alert of the window's root goes on).
    Screen *rootScreen() const { return top(m_currentTab); }

signals:
    void currentTabChanged();
    void presentedChanged();
    // A tab's stack changed: `op` is "push", "pop", "remove" or "root".
    void stackChanged(int tab, const QString &op, bool animated);

private:
    void appear(Screen *screen);
    void adopt(Screen *screen);
    void release(Screen *screen);
    void forget(QObject *object);
    bool holds(const Screen *screen) const;
    void finishDismiss();
    int resolve(int tab) const { return tab < 0 ? m_currentTab : tab; }
    QList<QList<Screen *>> m_stacks;
    int m_currentTab = 0;
    QPointer<Screen> m_presented;
    bool m_dismissing = false;
};
