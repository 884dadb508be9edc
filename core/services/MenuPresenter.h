#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

struct MenuItem
{
    QString text;
    QString image; // bundled image name
    std::function<void()> action;
    bool enabled = true; // a disabled item is shown dimmed and cannot be chosen
};

// A drop-down menu: from the navigation bar, as a popover, or hanging below a
// button. DropDownMenu.qml draws the open one; choosing an item closes the
// menu, then runs its action.
class MenuPresenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QVariantList items READ itemsForView NOTIFY changed)
    Q_PROPERTY(int alignment READ alignment NOTIFY changed)
    Q_PROPERTY(int style READ style NOTIFY changed)
    Q_PROPERTY(int anchor READ anchor NOTIFY changed)
    Q_PROPERTY(QRectF anchorRect READ anchorRect NOTIFY changed)
    Q_PROPERTY(QString navigationBarImage READ navigationBarImage NOTIFY changed)
    Q_PROPERTY(qreal rowHeight READ rowHeight NOTIFY changed)
public:
    enum Alignment { Left = 0, Right = 1 };
    Q_ENUM(Alignment)
    enum Anchor { NavigationBar = 0, Popover = 1, Button = 2 };
    Q_ENUM(Anchor)

    struct Request
    {
        QList<MenuItem> items;
        int style = 0;
        Alignment alignment = Left;
        Anchor anchor = NavigationBar;
        QRectF anchorRect;          // the button's place in window coordinates (Button, Popover)
        QString navigationBarImage; // the sender's image, drawn in the bar while open
        qreal rowHeight = 0;        // 0: the menu's own row height
        QPointer<QObject> owner;    // the screen that opened it
    };

    explicit MenuPresenter(QObject *parent = nullptr);

    void present(Request request);
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void close();

    bool isOpen() const { return m_open; }
    const Request &request() const { return m_request; }
    int alignment() const { return m_request.alignment; }
    int style() const { return m_request.style; }
    int anchor() const { return m_request.anchor; }
    QRectF anchorRect() const { return m_request.anchorRect; }
    QString navigationBarImage() const { return m_request.navigationBarImage; }
    qreal rowHeight() const { return m_request.rowHeight; }
    QVariantList itemsForView() const; // [{text, image, source}]

signals:
    void changed();

private:
    Request m_request;
    bool m_open = false;
};
