#pragma once

#include "ui/ViewState.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

// What one grid cell shows (VehicleCellView.qml draws it): the vehicle's
// picture with its loading indicator, the nation flag, the class icon, the
// tier image, the short name (larger and shimmering when it is the search
// text), a spare label and the class code.
struct VehicleCell
{
    Q_GADGET
    QML_VALUE_TYPE(vehicleCell)
    Q_PROPERTY(ImageState picture MEMBER picture)
    Q_PROPERTY(ImageState flag MEMBER flag)
    Q_PROPERTY(ImageState classIcon MEMBER classIcon)
    Q_PROPERTY(ImageState tierImage MEMBER tierImage)
    Q_PROPERTY(LabelState nameLabel MEMBER nameLabel)
    Q_PROPERTY(LabelState spareLabel MEMBER spareLabel)
    Q_PROPERTY(LabelState typeLabel MEMBER typeLabel)
    Q_PROPERTY(bool activity MEMBER activity)
    Q_PROPERTY(bool shimmering MEMBER shimmering)
    Q_PROPERTY(qreal shimmerOffset MEMBER shimmerOffset)
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor)
    Q_PROPERTY(QString tankId MEMBER tankId)
public:
    static constexpr qreal NameFontSize = 24;
    static constexpr qreal ShimmerFontSize = 38;
    static constexpr qreal ShimmerLift = 56;
    static constexpr qreal ShimmerBeginFade = 0.05;

    ImageState picture;
    ImageState flag;
    ImageState classIcon;
    ImageState tierImage;
    LabelState nameLabel;
    LabelState spareLabel;
    LabelState typeLabel;
    bool activity = false;    // the picture is loading from the network
    bool shimmering = false;  // the name matches the search text exactly
    qreal shimmerOffset = 0;  // the shimmer view's move (up is negative)
    QColor backgroundColor = QColor(Qt::transparent);
    QString tankId;
    bool operator==(const VehicleCell &) const = default;
};
