#pragma once

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// The window as a device: narrower than 700 pixels is a phone, else a tablet;
// landscape when wider than high. Main.qml reports the window size.
class Device : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(qreal width READ width NOTIFY changed)
    Q_PROPERTY(qreal height READ height NOTIFY changed)
    Q_PROPERTY(bool isTablet READ isTablet NOTIFY changed)
    Q_PROPERTY(bool isPhone READ isPhone NOTIFY changed)
    Q_PROPERTY(bool isLandscape READ isLandscape NOTIFY changed)
public:
    static constexpr qreal TabletMinimumWidth = 700;
    explicit Device(QObject *parent = nullptr);

    Q_INVOKABLE void setScreenSize(qreal width, qreal height);
    QSizeF screenSize() const { return {m_width, m_height}; }
    qreal width() const { return m_width; }
    qreal height() const { return m_height; }
    bool isTablet() const { return m_width >= TabletMinimumWidth; }
    bool isPhone() const { return !isTablet(); }
    bool isLandscape() const { return m_width > m_height; }

signals:
    void changed();

private:
    qreal m_width = 375;
    qreal m_height = 667;
};
