#pragma once

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// What a label shows. Screens fill these; views draw them.
struct LabelState
{
    Q_GADGET
    QML_VALUE_TYPE(labelState)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QString fontFamily MEMBER fontFamily)
    Q_PROPERTY(qreal fontSize MEMBER fontSize)
    Q_PROPERTY(int alignment MEMBER alignment)
    Q_PROPERTY(int lines MEMBER lines)
    Q_PROPERTY(bool visible MEMBER visible)
    Q_PROPERTY(qreal opacity MEMBER opacity)
    Q_PROPERTY(bool shimmer MEMBER shimmer)
    Q_PROPERTY(QRectF frame MEMBER frame)
public:
    QString text;
    QColor color = QColor(Qt::white);
    QString fontFamily;  // empty: the view's default
    qreal fontSize = 0;  // 0: the view's default
    int alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int lines = 1;       // 0: as many as needed
    bool visible = true;
    qreal opacity = 1.0;
    bool shimmer = false;
    QRectF frame;        // null: the view's own place
    bool operator==(const LabelState &) const = default;
};

// What an image view shows: a bundled image by name, or an address with a placeholder.
struct ImageState
{
    Q_GADGET
    QML_VALUE_TYPE(imageState)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QUrl url MEMBER url)
    Q_PROPERTY(QString placeholder MEMBER placeholder)
    Q_PROPERTY(qreal opacity MEMBER opacity)
    Q_PROPERTY(bool activity MEMBER activity)
    Q_PROPERTY(bool visible MEMBER visible)
    Q_PROPERTY(bool isTemplate MEMBER isTemplate)
    Q_PROPERTY(QColor tint MEMBER tint)
    Q_PROPERTY(QString source READ source)
    Q_PROPERTY(QRectF frame MEMBER frame)
public:
    QString name;        // bundled image file name, e.g. "nRU.png"
    QUrl url;            // remote picture; `name` then unused
    QString placeholder; // bundled image shown while `url` loads or when it fails
    qreal opacity = 1.0;
    bool activity = false; // show an activity indicator while loading
    bool visible = true;
    bool isTemplate = false;
    QColor tint;
    QRectF frame;
    // What the view loads: the address, or the bundled image's resource URL.
    QString source() const;
    bool isEmpty() const { return name.isEmpty() && url.isEmpty(); }
    bool operator==(const ImageState &) const = default;
    static ImageState bundled(const QString &name);
    static ImageState remote(const QUrl &url, const QString &placeholder = {});
    // A remote picture, loaded only from an absolute http or https address;
    // anything else gives the bundled `placeholder` alone (or nothing).
    // Pictures::fromAddress does the same from an address as a server wrote it.
};

// A button: title and/or image, and its look.
struct ButtonState
{
    Q_GADGET
    QML_VALUE_TYPE(buttonState)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(bool isTemplate MEMBER isTemplate)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(bool visible MEMBER visible)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor)
    Q_PROPERTY(QString imageSource READ imageSource)
public:
    QString title;
    QString image; // bundled image name
    bool isTemplate = false;
    bool enabled = true;
    bool visible = true;
    bool selected = false;
    QColor color = QColor(Qt::white);
    QColor backgroundColor = QColor(Qt::transparent);
    QString imageSource() const;
    bool operator==(const ButtonState &) const = default;
};
