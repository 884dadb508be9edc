#pragma once

#include "UnitRecord.h"
#include "ui/Screen.h"

#include <QtQml/qqmlregistration.h>

class Services;

// The vehicle profile screen: one vehicle, or two side by side in columns 1 and 2.
class TankVC : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the ScreenFactory")
public:
    explicit TankVC(Services &services, QObject *parent = nullptr);
    ~TankVC() override;

    // The opener's hand-over, before the screen is pushed: the column it filled
    // last (`UnitNumber`, kept but not read) and the records of both columns; an
    // empty `unit2` shows one vehicle.
    void setUnits(int unitNumber, const UnitRecord &unit1, const UnitRecord &unit2 = {});
    int unitNumber() const { return m_unitNumber; }
    UnitRecord unit(int column) const;

private:
    int m_unitNumber = 0;
    UnitRecord m_unit[2];
};
