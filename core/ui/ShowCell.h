#pragma once

#include "ui/ViewState.h"

// The list row cell shared by the list screens. Every row is built fresh, as
// after nilAll, and ShowCellView.qml draws it.
struct ShowCell
{
    Q_GADGET
    QML_VALUE_TYPE(showCell)
    Q_PROPERTY(LabelState text1 MEMBER text1)
    Q_PROPERTY(LabelState text2 MEMBER text2)
    Q_PROPERTY(LabelState text3 MEMBER text3)
    Q_PROPERTY(LabelState textHalfUp MEMBER textHalfUp)
    Q_PROPERTY(LabelState textHalfDown MEMBER textHalfDown)
    Q_PROPERTY(LabelState textBig1 MEMBER textBig1)
    Q_PROPERTY(LabelState textBig2 MEMBER textBig2)
    Q_PROPERTY(LabelState textBigLeft MEMBER textBigLeft)
    Q_PROPERTY(LabelState textBigRight MEMBER textBigRight)
    Q_PROPERTY(ImageState icon1 MEMBER icon1)
    Q_PROPERTY(ImageState icon2 MEMBER icon2)
    Q_PROPERTY(bool spinning1 MEMBER spinning1)
    Q_PROPERTY(bool spinning2 MEMBER spinning2)
    Q_PROPERTY(bool labelsShifted MEMBER labelsShifted)
    Q_PROPERTY(bool labelsShifted2 MEMBER labelsShifted2)
    Q_PROPERTY(bool disclosure MEMBER disclosure)
    Q_PROPERTY(QColor tint MEMBER tint)
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor)
    Q_PROPERTY(qreal height MEMBER height)
public:
    LabelState text1, text2, text3, textHalfUp, textHalfDown, textBig1, textBig2, textBigLeft,
        textBigRight;
    ImageState icon1, icon2;
    bool spinning1 = false; // activity indicators animating
    bool spinning2 = false;
    bool labelsShifted = false;
    bool labelsShifted2 = false;
    bool disclosure = false; // accessory: the white "disclosureIndicator.png" arrow
    QColor tint;
    QColor backgroundColor = QColor(Qt::transparent);
    qreal height = 44;

    static inline const QString DisclosureImage = QStringLiteral("disclosureIndicator.png");

    ShowCell(); // as loaded: flags false, then nilAll
    // Stops both indicators, clears both images and all nine labels, removes the accessory.
    void nilAll();
    // The 8×16 white arrow accessory; tints the cell white.
    void setDisclosureIndicator();

    bool operator==(const ShowCell &) const = default;
};
