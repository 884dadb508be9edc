#include "TankVC.h"

TankVC::TankVC(Services &services, QObject *parent)
    : Screen(services, QStringLiteral("TankVC"), QStringLiteral("Ironvale/Vehicle"), parent)
{
}

TankVC::~TankVC() = default;

void TankVC::setUnits(int unitNumber, const UnitRecord &unit1, const UnitRecord &unit2)
{
    m_unitNumber = unitNumber;
    m_unit[0] = unit1;
    m_unit[1] = unit2;
}

UnitRecord TankVC::unit(int column) const
{
    return (column == 1 || column == 2) ? m_unit[column - 1] : UnitRecord{};
}
