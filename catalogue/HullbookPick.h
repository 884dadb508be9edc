#pragma once

#include <QtQml/qqmlregistration.h>

#include "UnitRecord.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

class HullbookModel;
class Screen;
class Services;

// The pick of a vehicle in the catalogue and its hand-over: the vehicle's
// record (zqTANK) from its per-vehicle cache file or fetched from the server,
// then the profile screen opened with it (as one column of a comparison when
// the catalogue was opened to choose one), or the vehicle added to the
// comparison board. Alerts and the navigation go through `screen`, the
// catalogue the pick belongs to; the tapped rows are `grid`'s.
class HullbookPick : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the catalogue screen")
public:
    HullbookPick(Services &services, Screen &screen, HullbookModel &grid);

    // A tap on grid item `index`: the vehicle's record, then its profile.
    Q_INVOKABLE void didSelectItem(int index);

    UnitRecord zqTANK() const { return m_zqTANK; }
    void clearRecord() { m_zqTANK = QJsonObject(); }
    int unitNumber() const { return m_unitNumber; }
    void setUnitNumber(int number) { m_unitNumber = number; }
    void setUnit1(const UnitRecord &record) { m_unit1 = record; }
    void setUnit2(const UnitRecord &record) { m_unit2 = record; }
    QString tankId() const { return m_tankId; }
    void setForBoard(bool on) { m_forBoard = on; }
    // When embedded in a container, the navigation stack is the container's.
    void setContainer(Screen *container) { m_container = container; }

signals:
    // The "Reload" of the no-data alert: a new download of the catalogue.
    void reloadAsked();

private:
    // The vehicle `record` (from the visible list) was tapped.
    void pick(const QJsonObject &record);
    // The per-vehicle file of the vehicle just picked.
    QString getLocalFile3() const;
    // Replaces zqTANK by the stored record; false (zqTANK unchanged, "no local
    // data!!!" logged) when there is no readable record.
    bool loadLocalData3();
    // Fetches the vehicle's profile and builds zqTANK from it.
    void LoadTank(const QJsonObject &record);
    // The profile answer held no profile: an alert offering a Reload.
    void noData();
    void showFailureAlert(const QString &title, const QString &message);
    // Hands zqTANK on: the board, or the profile screen on the catalogue's tab.
    void goToDetailView();

    // The screen whose tab the profile opens on: the container, else the catalogue.
    const Screen *holder() const;
    QString localizedText(const QString &key) const;

    Services &m_services;
    Screen &m_screen;
    HullbookModel &m_grid;
    UnitRecord m_zqTANK;
    int m_unitNumber = 0; // 0 or 1: the first column of a comparison; 2: the second
    UnitRecord m_unit1, m_unit2;
    QString m_tankId;
    bool m_forBoard = false;
    QPointer<Screen> m_container;
};
