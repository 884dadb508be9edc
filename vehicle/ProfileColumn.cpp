#include "ProfileColumn.h"

#include "VehicleNotes.h"
#include "json/Json.h"
#include "ui/Pictures.h"
#include "vocabulary/Helper.h"
#include "vocabulary/Vocabulary.h"

using namespace Qt::StringLiterals;

ProfileColumn::ProfileColumn(int number, QObject *parent)
    : QObject(parent)
    , m_number(number)
{
}

// The first commit starts the working copy from the record if no load has done so. Later commits
// build on that copy, so a record given to setUnit() in between is overwritten unless
// startWorkingCopy() runs after it.
void ProfileColumn::commit(const QString &member, const QJsonValue &value)
{
    if (!m_workingCopy)
        m_workingCopy = m_unit;
    m_workingCopy->insert(member, value);
    m_unit = *m_workingCopy;
}

void ProfileColumn::setHeading(const QString &text)
{
    m_heading.text = text;
    emit changed();
}

void ProfileColumn::updateWeakSpots()
{
    // The marker shows when the armour scheme (<id>_0) or a first weak-spot
    // picture (<id>_1) is among the program's images.
    const QString id = Unit::tankId(m_unit);
    // Without the check for an empty id, the lookups would ask for images named just "_0" and
    // "_1".
    const bool has = !id.isEmpty()
        && (!Helper::checkImageExists(id + u"_0"_s).isEmpty()
            || !Helper::checkImageExists(id + u"_1"_s).isEmpty());
    m_vulner.visible = has;
    m_weakspot.enabled = has;
}

void ProfileColumn::fillHeader(const QString &iconPath, const VehicleTable::Translate &tr)
{
    const QJsonObject core = Unit::core(m_unit);
    updateWeakSpots();
    m_title.text = Json::text(core.value(u"name"_s));
    m_title.opacity = 1.0;
    const QString type = Json::text(core.value(u"type"_s));
    // The class by its title ("Heavy Tank"); a class outside the five as the server wrote it.
    const Vocabulary::VehicleClass *vehicleClass = Vocabulary::vehicleClass(type);
    m_type.text = vehicleClass ? tr(vehicleClass->title) : type;

    // A class outside the five leaves the icon as it was.
    if (vehicleClass)
        m_classImage = ImageState::bundled(
            Vocabulary::classIcon(type, Json::text(core.value(u"is_premium"_s)) == u"1"_s));
    m_tierImage = ImageState::bundled(Helper::getTierImage(Json::text(core.value(u"tier"_s))));

    // Picture: the bundled one named by the id, then by the address's file name,
    // else the address itself with an activity indicator.
    const QString id = notesId();
    const QString bigIcon = Json::text(Json::at(QJsonValue(core), u"images"_s, u"big_icon"_s));
    const QString iconFile = bigIcon.section(u'/', -1);
    if (Pictures::isBundled(id + u".png"_s)) {
        m_picture = ImageState::bundled(id + u".png"_s);
    } else if (Pictures::isBundled(iconFile)) {
        m_picture = ImageState::bundled(iconFile);
    } else {
        m_picture = ImageState::remote(QUrl(bigIcon), u"placeholder.png"_s);
        m_picture.activity = true;
    }

    const QString flagCode = Helper::getNation(Json::text(core.value(u"nation"_s)));
    if (Pictures::isBundled(flagCode + u".png"_s))
        m_flag = ImageState::bundled(flagCode + u".png"_s);
    else
        m_flag = ImageState::remote(QUrl(iconPath + flagCode));
    emit changed();
}

void ProfileColumn::copyFadedHeaderOf(const ProfileColumn &other)
{
    m_title = other.m_title;
    // The opacities are set after the assignments, since copying a whole state brings the other
    // column's opacity along.
    m_title.opacity = 0.3;
    m_flag = other.m_flag;
    m_classImage = other.m_classImage;
    m_picture = other.m_picture;
    m_flag.opacity = m_classImage.opacity = m_picture.opacity = 0.3;
    // The other column's picture may still be marked as loading; the faded copy shows no indicator
    // of its own.
    m_picture.activity = false;
    m_vulner.visible = false;
    m_weakspot.enabled = false;
    m_modules.hideButtons();
    emit changed();
}

QVariantList ProfileColumn::moduleButtonsForView() const
{
    QVariantList buttons;
    for (const ModuleKindInfo &kind : ModuleTree::kinds()) {
        // This is a copy, so the fallback image below reaches the view without being stored in the
        // module choice.
        ButtonState b = m_modules.moduleButton(kind.kind);
        if (b.image.isEmpty())
            b.image = kind.itemImage;
        buttons.append(QVariant::fromValue(b));
    }
    return buttons;
}

QVariantList ProfileColumn::moduleImageOpacities() const
{
    QVariantList opacities;
    // The list runs in the same kind order as moduleButtonsForView(), so equal positions in both
    // lists mean the same button.
    for (const ModuleKindInfo &kind : ModuleTree::kinds())
        opacities.append(kind.kind == ModuleKind::Turret ? m_modules.turretImageOpacity() : 1.0);
    return opacities;
}

QVariantList ProfileColumn::shellButtonsForView() const
{
    QVariantList shells;
    // Shell buttons are numbered from 1, so button 1 lands at list index 0.
    for (int k = 1; k <= 3; ++k)
        shells.append(QVariant::fromValue(m_modules.ammoButton(k)));
    return shells;
}
