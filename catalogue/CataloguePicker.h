#pragma once

#include "BoardHandOver.h"
#include "UnitRecord.h"
#include "VehiclePicker.h"
#include "ui/Screen.h"

#include <QPointer>

class CatalogueScreen;
Q_MOC_INCLUDE("CatalogueScreen.h")
struct HullbookProgress;

// The container of the catalogue: "Hullbook" with a refresh button (a complete
// new download) and "Reset" (re-open from the cache, clearing filters, sort and
// search). The profile screen opens it to pick the vehicle of one column.
class CataloguePicker : public Screen, public VehiclePicker, public BoardPicker
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
    Q_PROPERTY(CatalogueScreen *catalogueScreen READ catalogueScreen NOTIFY embedded)
public:
    // `progress`: the program-wide page counter its catalogue shares.
    CataloguePicker(Services &services, HullbookProgress &progress, QObject *parent = nullptr);
    ~CataloguePicker() override;

    void setUp() override;

    // VehiclePicker: which column the pick fills and the records kept.
    void setPickContext(int unitNumber, const UnitRecord &unit1, const UnitRecord &unit2) override;
    // BoardPicker: the pick adds the vehicle to the comparison board.
    void setPickForBoard(bool on) override { m_pickForBoard = on; }
    bool pickForBoard() const override { return m_pickForBoard; }

    // The refresh button: the embedded catalogue's Reload.
    Q_INVOKABLE void reloadAll();
    // The "Reset" button: the embedded catalogue's checkAndLoad.
    Q_INVOKABLE void reset();
    // Embeds the catalogue and hands it the pick context.
    void embedCatalogue();
    void removeStacks();

    int UnitNumber() const { return m_unitNumber; }
    void setUnitNumber(int number) { m_unitNumber = number; }
    UnitRecord unit1() const { return m_unit1; }
    UnitRecord unit2() const { return m_unit2; }
    void setUnit1(const UnitRecord &record) { m_unit1 = record; }
    void setUnit2(const UnitRecord &record) { m_unit2 = record; }
    CatalogueScreen *catalogueScreen() const { return m_catalogueScreen; }

signals:
    void embedded();

private:
    int m_unitNumber = 0;
    UnitRecord m_unit1, m_unit2;
    bool m_pickForBoard = false;
    HullbookProgress &m_progress;
    QPointer<CatalogueScreen> m_catalogueScreen;
};
