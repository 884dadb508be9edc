#include "ui/ShowCell.h"

ShowCell::ShowCell()
{
    nilAll();
}

void ShowCell::nilAll()
{
    spinning1 = false;
    spinning2 = false;
    icon1 = ImageState();
    icon2 = ImageState();
    for (LabelState *label : {&text1, &text2, &text3, &textHalfUp, &textHalfDown, &textBig1,
                              &textBig2, &textBigLeft, &textBigRight})
        *label = LabelState();
    disclosure = false;
}

void ShowCell::setDisclosureIndicator()
{
    disclosure = true;
    tint = QColor(Qt::white);
}
