// Collection1VC: the grid's cells and the pick (HullbookPick does the hand-over).
#include "Collection1VC.h"

#include "HullbookModel.h"
#include "HullbookPick.h"
#include "ui/StackRule.h"

#include "services/Services.h"

using namespace Qt::StringLiterals;

VehicleCell Collection1VC::cellForItem(int index) const
{
    return m_model->cell(index);
}

QString Collection1VC::shimmeringView() const
{
    return m_model->shimmeringId();
}

// The model is asked which id is shimmering and given that id back, so callers need not know the
// cell.
void Collection1VC::stopShimmer()
{
    m_model->stopShimmer(m_model->shimmeringId());
}

void Collection1VC::didSelectItem(int index)
{
    const QJsonObject record = hullbookRecord(index);
    // An empty record ends the tap here, before the shimmer or the previous pick is touched.
    if (record.isEmpty())
        return;
    stopShimmer();
    m_pick->pick(record);
}

QString Collection1VC::getLocalFile3() const
{
    return m_pick->getLocalFile3();
}

bool Collection1VC::loadLocalData3()
{
    return m_pick->loadLocalData3();
}

void Collection1VC::LoadTank(const QJsonObject &record)
{
    m_pick->LoadTank(record);
}

void Collection1VC::noData()
{
    m_pick->noData();
}

void Collection1VC::displayData(const QString &title, const QString &message)
{
    m_pick->displayData(title, message);
}

void Collection1VC::goToDetailView()
{
    m_pick->goToDetailView();
}

UnitRecord Collection1VC::zqTANK() const
{
    return m_pick->zqTANK();
}

int Collection1VC::UnitNumber() const
{
    return m_pick->unitNumber();
}

// The pick context lives in HullbookPick, not in this screen; CollectionVC sets it while
// embedding, before the catalogue's view loads.
void Collection1VC::setUnitNumber(int number)
{
    m_pick->setUnitNumber(number);
}

UnitRecord Collection1VC::unit1() const
{
    return m_pick->unit1();
}

UnitRecord Collection1VC::unit2() const
{
    return m_pick->unit2();
}

void Collection1VC::setUnit1(const UnitRecord &record)
{
    m_pick->setUnit1(record);
}

void Collection1VC::setUnit2(const UnitRecord &record)
{
    m_pick->setUnit2(record);
}

QString Collection1VC::tank_id() const
{
    return m_pick->tankId();
}

void Collection1VC::setPickForBoard(bool on)
{
    m_pick->setForBoard(on);
}

bool Collection1VC::pickForBoard() const
{
    return m_pick->forBoard();
}

// The container is kept twice, here for removeStacks and in the pick object. Setting just one
// would leave the two working with different screens.
void Collection1VC::setContainer(Screen *container)
{
    m_container = container;
    m_pick->setContainer(container);
}

// The stack rule is applied to the container when there is one. m_container is a QPointer, so a
// destroyed container reads as null and this screen is used instead.
void Collection1VC::removeStacks()
{
    applyStackRule(services().navigator, m_container ? m_container.data() : this);
}
