#pragma once

#include "VehicleNotes.h"
#include "ui/Screen.h"

#include <QPointer>
#include <QVariantList>

// Answers the photo browser's questions (the profile screen).
class PhotoSource
{
public:
    virtual ~PhotoSource() = default;
    virtual int photoTotal() const = 0;
    // Null optional when `index` is out of range.
    virtual std::optional<VehicleNotes::Photo> photoAt(int index) const = 0;
    virtual std::optional<VehicleNotes::Photo> thumbnailAt(int index) const = 0;
    virtual void photoShown(int index) = 0;
};

// The full-screen photo browser: one picture at a time with its caption, a grid
// of thumbnails and arrows when there is more than one; swipe or Esc dismisses it.
class PhotoBrowser : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the profile screen")
    Q_PROPERTY(QVariantList photos READ photosForView NOTIFY changed)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool displayActionButton MEMBER displayActionButton CONSTANT)
    Q_PROPERTY(bool displayNavArrows MEMBER displayNavArrows NOTIFY changed)
    Q_PROPERTY(bool enableGrid MEMBER enableGrid NOTIFY changed)
    Q_PROPERTY(bool startOnGrid MEMBER startOnGrid NOTIFY changed)
    Q_PROPERTY(bool showingGrid READ showingGrid NOTIFY changed)
    Q_PROPERTY(bool displaySelectionButtons MEMBER displaySelectionButtons CONSTANT)
    Q_PROPERTY(bool alwaysShowControls MEMBER alwaysShowControls CONSTANT)
    Q_PROPERTY(bool zoomPhotosToFill MEMBER zoomPhotosToFill CONSTANT)
    Q_PROPERTY(bool enableSwipeToDismiss MEMBER enableSwipeToDismiss CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
public:
    PhotoBrowser(Services &services, PhotoSource *delegate, QObject *parent = nullptr);

    bool displayActionButton = true;
    bool displayNavArrows = false;
    bool enableGrid = false;
    bool startOnGrid = false;
    bool displaySelectionButtons = false;
    bool alwaysShowControls = false;
    bool zoomPhotosToFill = true;
    bool enableSwipeToDismiss = true;

    // Sets the options that depend on the number of photos and the first index.
    void setCurrentPhotoIndex(int index);
    void configureFor(int photoCount);

    int count() const;
    QString emptyText() const { return localizedText(QStringLiteral("No photos")); }
    int currentIndex() const { return m_index; }
    bool showingGrid() const { return m_grid; }
    QVariantList photosForView() const;

    Q_INVOKABLE void showPhoto(int index);
    Q_INVOKABLE void showGrid(bool on);
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    // Swipe or Esc.
    Q_INVOKABLE void dismissBrowser();

    void setUp() override;

signals:
    void changed();

private:
    PhotoSource *delegate() const;
    QPointer<QObject> m_delegateObject;
    PhotoSource *m_delegate = nullptr;
    int m_index = 0;
    bool m_grid = false;
};
