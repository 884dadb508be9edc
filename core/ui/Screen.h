#pragma once

#include "ui/ViewState.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Services;

// Base of every screen class. A screen owns its state and behaviour; its view
// (`<ClassName>View.qml` in the area's QML module) only draws it and forwards
// user actions. The Navigator calls the lifecycle hooks.
class Screen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString className READ className CONSTANT)
    Q_PROPERTY(QUrl viewSource READ viewSource CONSTANT)
    Q_PROPERTY(ButtonState leftBarButton READ leftBarButton NOTIFY barButtonsChanged)
    Q_PROPERTY(ButtonState rightBarButton READ rightBarButton NOTIFY barButtonsChanged)
    Q_PROPERTY(bool hasLeftBarButton READ hasLeftBarButton NOTIFY barButtonsChanged)
    Q_PROPERTY(bool hasRightBarButton READ hasRightBarButton NOTIFY barButtonsChanged)
    Q_PROPERTY(bool navigationBarHidden READ navigationBarHidden NOTIFY titleChanged)
    // The address of the picture behind the screen: "bg2.jpg" on a tablet,
    // "bg3.jpg" on a phone; it follows the window across the two.
    Q_PROPERTY(QString background READ background NOTIFY backgroundChanged)
public:
    // `qmlModule` is the area's URI path, e.g. "Ironvale/Shell"; the view is
    // qrc:/qt/qml/<qmlModule>/<className>View.qml unless `viewName` says otherwise.
    Screen(Services &services, const QString &className, const QString &qmlModule,
           QObject *parent = nullptr, const QString &viewName = {});

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString className() const { return m_className; }
    QUrl viewSource() const { return m_viewSource; }
    bool navigationBarHidden() const { return m_navigationBarHidden; }
    void setNavigationBarHidden(bool hidden);

    ButtonState leftBarButton() const { return m_left; }
    ButtonState rightBarButton() const { return m_right; }
    bool hasLeftBarButton() const { return bool(m_leftAction); }
    bool hasRightBarButton() const { return bool(m_rightAction); }
    void setLeftBarButton(const ButtonState &button, std::function<void()> action);
    void setRightBarButton(const ButtonState &button, std::function<void()> action);
    void clearRightBarButton();
    // From the navigation bar: side 0 left, 1 right.
    Q_INVOKABLE void triggerBarButton(int side);

    // Lifecycle, called by the Navigator (setUp once, before the first appearance).
    void setUpOnce();
    bool isSetUp() const { return m_setUp; }
    virtual void setUp() {}
    virtual void aboutToShow() {}
    virtual void activate() {}
    virtual void aboutToHide() {}

    virtual QString background() const;

    Services &services() const { return m_services; }
    // localizedText through the services' table.
    QString localizedText(const QString &key) const;

signals:
    void titleChanged();
    void barButtonsChanged();
    void backgroundChanged();

private:
    Services &m_services;
    QString m_className;
    QUrl m_viewSource;
    QString m_title;
    bool m_navigationBarHidden = false;
    bool m_setUp = false;
    ButtonState m_left, m_right;
    std::function<void()> m_leftAction, m_rightAction;
};
