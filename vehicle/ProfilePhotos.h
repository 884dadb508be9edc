#pragma once

#include "PhotoBrowser.h"
#include "VehicleNotes.h"

#include <QJsonObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class ProfileColumn;
class Screen;

// The profile screen's gallery: the photos of a column's vehicle (its weak-spot
// button) or of a notes picture, shown in a photo browser opened on the
// screen's tab. It is the browser's source of photos.
class ProfilePhotos : public QObject, public PhotoSource
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile screen's gallery")
public:
    using Push = std::function<void(Screen *)>;
    ProfilePhotos(Screen &owner, ProfileColumn *column1, ProfileColumn *column2, Push push,
                  QObject *parent = nullptr);

    // The photos of the column's vehicle (1 or 2).
    Q_INVOKABLE void showColumn(int column);
    // The photos of a notes item or of a record; the browser opens at the first.
    void show(const QJsonObject &itemOrRecord);
    const QList<VehicleNotes::Photo> &photos() const { return m_photos; }

    int photoTotal() const override { return int(m_photos.size()); }
    std::optional<VehicleNotes::Photo> photoAt(int index) const override;
    std::optional<VehicleNotes::Photo> thumbnailAt(int index) const override;
    void photoShown(int index) override;

private:
    Screen &m_owner;
    ProfileColumn *m_columns[2];
    Push m_push;
    QList<VehicleNotes::Photo> m_photos;
};
