/*
 * Wraps a Collection1VC in a titled screen with refresh and reset buttons. Loading the view
 * creates the catalogue, copies the pick context into it and then loads its view; the buttons
 * afterwards forward to it. The context is copied once, so it has to be set before this screen's
 * view loads.
 */
#include "CollectionVC.h"

#include "Collection1VC.h"
#include "ui/StackRule.h"

#include "services/Services.h"

using namespace Qt::StringLiterals;

CollectionVC::CollectionVC(Services &services, HullbookProgress &progress, QObject *parent)
    : Screen(services, u"CollectionVC"_s, u"Ironvale/Catalogue"_s, parent), m_progress(progress)
{
}

CollectionVC::~CollectionVC() = default;

void CollectionVC::setPickContext(int unitNumber, const UnitRecord &unit1, const UnitRecord &unit2)
{
    m_unitNumber = unitNumber;
    m_unit1 = unit1;
    m_unit2 = unit2;
}

void CollectionVC::prepareForSegue()
{
    // A second call keeps the existing catalogue and does not copy the context again.
    if (m_collection1VC)
        return;
    auto *catalogue = new Collection1VC(services(), m_progress, this);
    catalogue->setContainer(this);
    catalogue->setUnitNumber(m_unitNumber);
    catalogue->setPickForBoard(m_pickForBoard);
    // With unit number 0, the default, the two records are not handed over.
    if (m_unitNumber != 0) {
        catalogue->setUnit1(m_unit1);
        catalogue->setUnit2(m_unit2);
    }
    m_collection1VC = catalogue;
    // Emitted before the catalogue's view loads, so QML can already read collection1VC while that
    // loading runs.
    emit embedded();
    catalogue->loadViewIfNeeded();
}

void CollectionVC::viewDidLoad()
{
    // The embedded catalogue loads with this screen's view, before its own set-up.
    prepareForSegue();
    setTitle(localizedText(m_pickForBoard ? u"Add to board"_s : u"Hullbook"_s));
    ButtonState refresh;
    refresh.title = u"\u21BB"_s; // the system refresh item
    setRightBarButton(refresh, [this] { reloadAll(); });
    ButtonState resetButton;
    resetButton.title = localizedText(u"Reset"_s);
    setLeftBarButton(resetButton, [this] { reset(); });
    removeStacks();
}

void CollectionVC::reloadAll()
{
    if (m_collection1VC)
        m_collection1VC->Reload();
}

void CollectionVC::reset()
{
    if (m_collection1VC)
        m_collection1VC->checkAndLoad();
}

void CollectionVC::removeStacks()
{
    applyStackRule(services().navigator, this);
}
