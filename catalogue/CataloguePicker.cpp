#include "CataloguePicker.h"

#include "CatalogueScreen.h"
#include "ui/StackRule.h"

#include "services/Services.h"

using namespace Qt::StringLiterals;

CataloguePicker::CataloguePicker(Services &services, HullbookProgress &progress, QObject *parent)
    : Screen(services, u"CataloguePicker"_s, u"Ironvale/Catalogue"_s, parent), m_progress(progress)
{
}

CataloguePicker::~CataloguePicker() = default;

void CataloguePicker::setPickContext(int unitNumber, const UnitRecord &unit1, const UnitRecord &unit2)
{
    m_unitNumber = unitNumber;
    m_unit1 = unit1;
    m_unit2 = unit2;
}

void CataloguePicker::embedCatalogue()
{
    if (m_catalogueScreen)
        return;
    auto *catalogue = new CatalogueScreen(services(), m_progress, this);
    catalogue->setContainer(this);
    catalogue->pick()->setUnitNumber(m_unitNumber);
    catalogue->pick()->setForBoard(m_pickForBoard);
    if (m_unitNumber != 0) {
        catalogue->pick()->setUnit1(m_unit1);
        catalogue->pick()->setUnit2(m_unit2);
    }
    m_catalogueScreen = catalogue;
    emit embedded();
    catalogue->setUpOnce();
}

void CataloguePicker::setUp()
{
    // The embedded catalogue loads with this screen's view, before its own set-up.
    embedCatalogue();
    setTitle(localizedText(m_pickForBoard ? u"Add to board"_s : u"Hullbook"_s));
    ButtonState refresh;
    refresh.title = u"\u21BB"_s; // the system refresh item
    setRightBarButton(refresh, [this] { reloadAll(); });
    ButtonState resetButton;
    resetButton.title = localizedText(u"Reset"_s);
    setLeftBarButton(resetButton, [this] { reset(); });
    removeStacks();
}

void CataloguePicker::reloadAll()
{
    if (m_catalogueScreen)
        m_catalogueScreen->loading()->Reload();
}

void CataloguePicker::reset()
{
    if (m_catalogueScreen)
        m_catalogueScreen->loading()->checkAndLoad();
}

void CataloguePicker::removeStacks()
{
    applyStackRule(services().navigator, this);
}
