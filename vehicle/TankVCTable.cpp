// The profile screen's table: module lists, the column fill, the comparison,
// the module and shell pickers.
#include "TankVC.h"

#include "VehicleComparison.h"
#include "VehicleLog.h"
#include "json/Json.h"
#include "services/MenuPresenter.h"
#include "services/Services.h"
#include "vocabulary/Helper.h"
#include "vocabulary/Vocabulary.h"

#include <QPointer>

using namespace Qt::StringLiterals;

void TankVC::processModules(int column, ModuleKind kind)
{
    if (!validColumn(column))
        return;
    Column &c = col(column);
    const ModuleKindInfo &info = ModuleTree::info(kind);
    const size_t k = size_t(kind);
    c.modules[k] = ModuleTree::findModules(Unit::modulesTree(c.unit), info.treeType);

    QStringList names;
    for (const ModuleEntry &entry : c.modules[k])
        names.append(Json::text(entry.value(u"name"_s)));

    if (c.runDefaultModule) {
        for (const ModuleEntry &entry : c.modules[k]) {
            if (Json::text(entry.value(u"is_default"_s)) != u"1"_s)
                continue;
            c.chosen[k] = Json::text(entry.value(u"module_id"_s));
            c.moduleButtons[k].title = Json::text(entry.value(u"name"_s));
            if (kind == ModuleKind::Gun) {
                c.ammoIndex = 0;
                c.ammoButtons[0].selected = true;
            }
            if (kind == ModuleKind::Turret)
                qCInfo(lcVehicle).noquote() << u"running _isDefault%1.... prock"_s.arg(column);
        }
    }

    // A vehicle without turret entries lists itself as its only turret.
    if (kind == ModuleKind::Turret && c.modules[k].isEmpty()) {
        const QString name = Json::text(Unit::core(c.unit).value(u"name"_s));
        names = {name};
        c.moduleButtons[k].title = name;
    }
    c.listItems[k] = names;
    c.hasList[k] = true;
    emit tableChanged();
}

qreal TankVC::listRowHeight() const
{
    return isTablet() ? 60 : 40;
}

void TankVC::btnShowList(int column, int kind, const QRectF &anchor)
{
    if (!validColumn(column) || kind < 0 || kind >= ModuleKindCount)
        return;
    const Column &c = col(column);
    const auto k = ModuleKind(kind);
    if (k == ModuleKind::Turret && Json::at(Unit::profile(c.unit), u"armor"_s, u"turret"_s).isNull()) {
        qCInfo(lcVehicle).noquote() << u"same module"_s;
        return;
    }
    // A hidden or disabled button opens nothing, whatever sent its action.
    if (!c.hasList[size_t(kind)] || !c.moduleButtons[size_t(kind)].visible
        || !c.moduleButtons[size_t(kind)].enabled)
        return;
    MenuPresenter::Request request;
    const QString image = ModuleTree::info(k).itemImage;
    const QStringList items = c.listItems[size_t(kind)];
    for (int row = 0; row < items.size(); ++row) {
        const QString name = items.at(row);
        // The menu may outlive the screen: the pick only reaches a living one.
        QPointer<TankVC> self(this);
        request.items.append(MenuItem{name, image, [self, column, k, row, name] {
                                          if (!self)
                                              return;
                                          self->saDropMenu(row);
                                          self->pickModule(column, k, row);
                                          // The list titles its button with the picked item.
                                          self->col(column).moduleButtons[size_t(k)].title = name;
                                          emit self->tableChanged();
                                      }});
    }
    request.anchor = MenuPresenter::Button;
    request.anchorRect = anchor;
    request.alignment = MenuPresenter::Left;
    request.rowHeight = listRowHeight();
    request.owner = this;
    services().menus.present(request);
}

void TankVC::pickModule(int column, ModuleKind kind, int row)
{
    if (!validColumn(column))
        return;
    Column &c = col(column);
    if (c.runDefaultModule)
        return;
    const QList<ModuleEntry> &list = c.modules[size_t(kind)];
    // The turret list's vehicle-named item (no turret entries) stands for no module.
    if (row < 0 || row >= list.size())
        return;
    const QString picked = Json::text(list.at(row).value(u"module_id"_s));
    if (c.chosen[size_t(kind)] == picked) {
        qCInfo(lcVehicle).noquote() << u"same module"_s;
        return;
    }
    isModuleFitsMessage(Unit::modulesTree(c.unit), picked, column);
    c.chosen[size_t(kind)] = picked;
    const auto &ids = c.chosen;
    getVehicleProfile(column, ids[size_t(ModuleKind::Radio)], ids[size_t(ModuleKind::Engine)],
                      ids[size_t(ModuleKind::Gun)], ids[size_t(ModuleKind::Turret)],
                      ids[size_t(ModuleKind::Chassis)]);
}

void TankVC::btnAmmo(int column, int k)
{
    if (!validColumn(column) || k < 1 || k > 3)
        return;
    Column &c = col(column);
    for (ButtonState &b : c.ammoButtons)
        b.selected = false;
    c.ammoIndex = k - 1;
    c.ammoButtons[size_t(k - 1)].selected = true;
    proccessTank(column);
}

void TankVC::updateWeakSpots(int column)
{
    Column &c = col(column);
    const QString id = Unit::tankId(c.unit);
    const bool has = !id.isEmpty()
        && (!Helper::checkImageExists(id + u"_0"_s).isEmpty()
            || !Helper::checkImageExists(id + u"_1"_s).isEmpty());
    c.vulner.visible = has;
    c.weakspot.enabled = has;
}

void TankVC::fillHeader(int column)
{
    Column &c = col(column);
    const QJsonObject core = Unit::core(c.unit);
    updateWeakSpots(column);
    updateTitle();
    c.title.text = Json::text(core.value(u"name"_s));
    c.title.opacity = 1.0;
    c.type.text = Json::text(core.value(u"type"_s));

    const QString type = Json::text(core.value(u"type"_s));
    if (Vocabulary::vehicleClass(type))
        c.classImg = ImageState::bundled(
            Vocabulary::classIcon(type, Json::text(core.value(u"is_premium"_s)) == u"1"_s));
    c.tierImg = ImageState::bundled(Helper::getTierImage(Json::text(core.value(u"tier"_s))));

    // Picture: the bundled one named by the id, then by the address's file name,
    // else the address itself with an activity indicator.
    const QString id = c.tankId.isEmpty() ? Unit::tankId(c.unit) : c.tankId;
    const QString bigIcon = Json::text(Json::at(QJsonValue(core), u"images"_s, u"big_icon"_s));
    const QString iconFile = bigIcon.section(u'/', -1);
    if (VehicleNotes::hasBundledImage(id + u".png"_s)) {
        c.titleImg = ImageState::bundled(id + u".png"_s);
    } else if (VehicleNotes::hasBundledImage(iconFile)) {
        c.titleImg = ImageState::bundled(iconFile);
    } else {
        c.titleImg = ImageState::remote(QUrl(bigIcon), u"placeholder.png"_s);
        c.titleImg.activity = true;
    }

    const QString flagCode = Helper::getNation(Json::text(core.value(u"nation"_s)));
    if (VehicleNotes::hasBundledImage(flagCode + u".png"_s))
        c.flagImg = ImageState::bundled(flagCode + u".png"_s);
    else
        c.flagImg = ImageState::remote(QUrl(m_iconPath + flagCode));
}

void TankVC::proccessTank(int column)
{
    if (!validColumn(column) || !Unit::isPresent(col(column).unit))
        return;
    Column &c = col(column);
    fillHeader(column);

    const auto tr = [this](const QString &key) { return localizedText(key); };
    const VehicleTable::ColumnFill fill = VehicleTable::fill(c.unit, c.modules, c.ammoIndex, tr);
    for (auto it = fill.texts.constBegin(); it != fill.texts.constEnd(); ++it)
        c.values[it.key()].text = it.value();
    c.goldPrice = fill.goldPrice;
    c.values[u"Price"_s].color = fill.goldPrice ? m_goldColor : m_color;

    ButtonState &turretButton = c.moduleButtons[size_t(ModuleKind::Turret)];
    // No turret: the turret button is dimmed and disabled; with one it is only undimmed.
    if (!fill.hasTurret)
        turretButton.enabled = false;
    c.turretImageOpacity = fill.hasTurret ? 1.0 : 0.3;

    for (const auto &[position, type] : fill.unknownShells)
        qCInfo(lcVehicle).noquote() << u"!!! need to add !!! ammo %1 type: %2"_s.arg(position).arg(type);
    for (int i = 0; i < fill.shellImages.size() && i < 3; ++i) {
        c.ammoButtons[size_t(i)].visible = true;
        c.ammoButtons[size_t(i)].image = fill.shellImages.at(i);
    }
    // The selected look follows the shell shown: a gun with fewer shells than
    // the chosen index shows its first one.
    if (fill.shownShell >= 0) {
        c.ammoIndex = fill.shownShell;
        for (int i = 0; i < 3; ++i)
            c.ammoButtons[size_t(i)].selected = i == fill.shownShell;
    }

    if (column == 1 && !hasSecondVehicle())
        copyHeaderToSecondColumn();
    emit tableChanged();
}

void TankVC::copyHeaderToSecondColumn()
{
    Column &one = m_col[0];
    Column &two = m_col[1];
    two.title = one.title;
    two.title.opacity = 0.3;
    two.flagImg = one.flagImg;
    two.classImg = one.classImg;
    two.titleImg = one.titleImg;
    two.flagImg.opacity = two.classImg.opacity = two.titleImg.opacity = 0.3;
    two.titleImg.activity = false;
    two.vulner.visible = false;
    two.weakspot.enabled = false;
    for (ButtonState &b : two.moduleButtons)
        b.visible = false;
}

void TankVC::setGlobalColor()
{
    for (Column &c : m_col) {
        for (auto it = c.values.begin(); it != c.values.end(); ++it)
            it->color = m_color;
        // The cost keeps the colour its fill gave it (yellow for a gold price),
        // not a win colour of an earlier comparison.
        c.values[u"Price"_s].color = c.goldPrice ? m_goldColor : m_color;
    }
}

void TankVC::compare()
{
    setGlobalColor();
    if (!m_col[0].zqTANK || !m_col[1].zqTANK) {
        emit tableChanged();
        return;
    }
    VehicleComparison::Input in[2];
    for (int i = 0; i < 2; ++i) {
        for (auto it = m_col[i].values.constBegin(); it != m_col[i].values.constEnd(); ++it)
            in[i].texts.insert(it.key(), it->text);
        in[i].premium = Json::text(Unit::core(m_col[i].unit).value(u"is_premium"_s));
    }
    const QHash<QString, int> winners = VehicleComparison::winners(in[0], in[1]);
    for (auto it = winners.constBegin(); it != winners.constEnd(); ++it)
        m_col[it.value() - 1].values[it.key()].color = m_winColor;
    emit tableChanged();
}

QString TankVC::findStringBeforeIndexSymbol(const QString &text, const QString &separator, int index)
{
    return VehicleComparison::findStringBeforeIndexSymbol(text, separator, index);
}
