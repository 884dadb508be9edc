// CatalogueScreen: the grid's cells and the pick (HullbookPick does the hand-over).
#include "CatalogueScreen.h"

#include "HullbookModel.h"
#include "HullbookPick.h"
#include "ui/StackRule.h"

#include "services/Services.h"

using namespace Qt::StringLiterals;

VehicleCell CatalogueScreen::cellForItem(int index) const
{
    return m_model->cell(index);
}

QString CatalogueScreen::shimmeringView() const
{
    return m_model->shimmeringId();
}

void CatalogueScreen::stopShimmer()
{
    m_model->stopShimmer(m_model->shimmeringId());
}

void CatalogueScreen::didSelectItem(int index)
{
    const QJsonObject record = hullbookRecord(index);
    if (record.isEmpty())
        return;
    stopShimmer();
    m_pick->pick(record);
}

QString CatalogueScreen::getLocalFile3() const
{
    return m_pick->getLocalFile3();
}

bool CatalogueScreen::loadLocalData3()
{
    return m_pick->loadLocalData3();
}

void CatalogueScreen::LoadTank(const QJsonObject &record)
{
    m_pick->LoadTank(record);
}

void CatalogueScreen::noData()
{
    m_pick->noData();
}

void CatalogueScreen::showFailureAlert(const QString &title, const QString &message)
{
    m_pick->showFailureAlert(title, message);
}

void CatalogueScreen::goToDetailView()
{
    m_pick->goToDetailView();
}

UnitRecord CatalogueScreen::zqTANK() const
{
    return m_pick->zqTANK();
}

int CatalogueScreen::UnitNumber() const
{
    return m_pick->unitNumber();
}

void CatalogueScreen::setUnitNumber(int number)
{
    m_pick->setUnitNumber(number);
}

UnitRecord CatalogueScreen::unit1() const
{
    return m_pick->unit1();
}

UnitRecord CatalogueScreen::unit2() const
{
    return m_pick->unit2();
}

void CatalogueScreen::setUnit1(const UnitRecord &record)
{
    m_pick->setUnit1(record);
}

void CatalogueScreen::setUnit2(const UnitRecord &record)
{
    m_pick->setUnit2(record);
}

QString CatalogueScreen::tank_id() const
{
    return m_pick->tankId();
}

void CatalogueScreen::setPickForBoard(bool on)
{
    m_pick->setForBoard(on);
}

bool CatalogueScreen::pickForBoard() const
{
    return m_pick->forBoard();
}

void CatalogueScreen::setContainer(Screen *container)
{
    m_container = container;
    m_pick->setContainer(container);
}

void CatalogueScreen::removeStacks()
{
    applyStackRule(services().navigator, m_container ? m_container.data() : this);
}
