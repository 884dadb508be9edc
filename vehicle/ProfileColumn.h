#pragma once

#include "ModuleChoice.h"
#include "UnitRecord.h"
#include "VehicleTable.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// One column of the profile screen: the vehicle's record, the working copy a
// load makes, its module and shell pickers, and the header the view draws
// (name, class, tier, picture, flag, weak-spot marker, the column's heading
// in every section). The screen changes it; the view reads it.
class ProfileColumn : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A column of the profile screen")
    Q_PROPERTY(bool present READ isPresent NOTIFY changed)
    Q_PROPERTY(LabelState heading READ heading NOTIFY changed)
    Q_PROPERTY(LabelState title READ title NOTIFY changed)
    Q_PROPERTY(LabelState type READ type NOTIFY changed)
    Q_PROPERTY(ImageState classImage READ classImage NOTIFY changed)
    Q_PROPERTY(ImageState tierImage READ tierImage NOTIFY changed)
    Q_PROPERTY(ImageState picture READ picture NOTIFY changed)
    Q_PROPERTY(ImageState flag READ flag NOTIFY changed)
    Q_PROPERTY(ImageState vulner READ vulner NOTIFY changed)
    Q_PROPERTY(ButtonState weakspot READ weakspot NOTIFY changed)
    // Five ButtonState values by ModuleKind, each with its kind's image.
    Q_PROPERTY(QVariantList moduleButtons READ moduleButtonsForView NOTIFY changed)
    // The opacity of each module button's image, by ModuleKind (the turret's
    // is dimmed for a vehicle without a turret).
    Q_PROPERTY(QVariantList moduleImageOpacities READ moduleImageOpacities NOTIFY changed)
    // The three shell buttons (ButtonState).
    Q_PROPERTY(QVariantList shellButtons READ shellButtonsForView NOTIFY changed)
public:
    explicit ProfileColumn(int number, QObject *parent = nullptr);

    int number() const { return m_number; }

    // The record, and the working copy a load makes of it (none before).
    const UnitRecord &unit() const { return m_unit; }
    void setUnit(const UnitRecord &unit) { m_unit = unit; }
    bool isPresent() const { return Unit::isPresent(m_unit); }
    const std::optional<UnitRecord> &workingCopy() const { return m_workingCopy; }
    void startWorkingCopy() { m_workingCopy = m_unit; }
    // Puts a member into the working copy, which becomes the record.
    void commit(const QString &member, const QJsonValue &value);
    // The vehicle id taken when the screen loads ("" before).
    const QString &tankId() const { return m_tankId; }
    void setTankId(const QString &id) { m_tankId = id; }
    // The id the notes and the file of the column's vehicle go by.
    QString notesId() const { return m_tankId.isEmpty() ? Unit::tankId(m_unit) : m_tankId; }

    ModuleChoice &modules() { return m_modules; }
    const ModuleChoice &modules() const { return m_modules; }

    // Header: everything but the navigation title, from the record. Bundled
    // pictures first, then the network (flags from `iconPath`).
    void fillHeader(const QString &iconPath, const VehicleTable::Translate &tr);
    // The faded copy of another column's header (the second column of one
    // vehicle): its name, flag, class icon and picture at 0.3, no weak spots,
    // no module buttons.
    void copyFadedHeaderOf(const ProfileColumn &other);
    void setHeading(const QString &text);
    // The cost was last shown as a gold price.
    bool goldPrice() const { return m_goldPrice; }
    void setGoldPrice(bool gold) { m_goldPrice = gold; }

    LabelState heading() const { return m_heading; }
    LabelState title() const { return m_title; }
    LabelState type() const { return m_type; }
    ImageState classImage() const { return m_classImage; }
    ImageState tierImage() const { return m_tierImage; }
    ImageState picture() const { return m_picture; }
    ImageState flag() const { return m_flag; }
    ImageState vulner() const { return m_vulner; }
    ButtonState weakspot() const { return m_weakspot; }
    qreal turretImageOpacity() const { return m_modules.turretImageOpacity(); }
    QVariantList moduleButtonsForView() const;
    QVariantList moduleImageOpacities() const;
    QVariantList shellButtonsForView() const;

signals:
    void changed();

private:
    void updateWeakSpots();

    int m_number;
    UnitRecord m_unit;
    std::optional<UnitRecord> m_workingCopy;
    QString m_tankId;
    ModuleChoice m_modules;
    LabelState m_heading, m_title, m_type;
    ImageState m_classImage, m_tierImage, m_picture, m_flag, m_vulner;
    ButtonState m_weakspot;
    bool m_goldPrice = false;
};
