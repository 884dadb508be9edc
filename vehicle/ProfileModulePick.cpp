#include "ProfileModulePick.h"

#include "ProfileAlert.h"
#include "ProfileColumn.h"
#include "VehicleLog.h"
#include "json/Json.h"
#include "services/Device.h"
#include "services/MenuPresenter.h"
#include "services/Services.h"
#include "ui/Screen.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ProfileModulePick::ProfileModulePick(Screen &owner, ProfileColumn *column1, ProfileColumn *column2, QObject *parent)
    : QObject(parent)
    , m_owner(owner)
    , m_columns{column1, column2}
{
}

ProfileColumn *ProfileModulePick::column(int number) const
{
    return number == 1 || number == 2 ? m_columns[number - 1] : nullptr;
}

void ProfileModulePick::rebuild(int number, ModuleKind kind)
{
    ProfileColumn *c = column(number);
    if (!c)
        return;
    const int defaults = c->modules().rebuild(kind, c->unit());
    if (kind == ModuleKind::Turret) {
        for (int i = 0; i < defaults; ++i)
            qCInfo(lcVehicle).noquote() << u"running _isDefault%1.... prock"_s.arg(number);
    }
    emit c->changed();
    emit changed();
}

qreal ProfileModulePick::listRowHeight() const
{
    return m_owner.services().device.isTablet() ? 60 : 40;
}

void ProfileModulePick::tapModuleButton(int number, int kind, const QRectF &anchor)
{
    const ProfileColumn *c = column(number);
    if (!c || kind < 0 || kind >= ModuleKindCount)
        return;
    const auto k = ModuleKind(kind);
    if (k == ModuleKind::Turret && Json::at(Unit::profile(c->unit()), u"armor"_s, u"turret"_s).isNull()) {
        qCInfo(lcVehicle).noquote() << u"same module"_s;
        return;
    }
    // A hidden or disabled button opens nothing, whatever sent its action.
    const ButtonState button = c->modules().moduleButton(k);
    if (!c->modules().hasList(k) || !button.visible || !button.enabled)
        return;
    MenuPresenter::Request request;
    const QString image = ModuleTree::info(k).itemImage;
    const QStringList items = c->modules().listItems(k);
    for (int row = 0; row < items.size(); ++row) {
        const QString &name = items.at(row);
        // The menu may outlive the screen: the pick only reaches a living one.
        QPointer<ProfileModulePick> self(this);
        request.items.append(MenuItem{name, image, [self, number, k, row, name] {
                                          if (!self)
                                              return;
                                          self->pickModule(number, k, row);
                                          // The list titles its button with the picked item.
                                          ProfileColumn *picked = self->column(number);
                                          picked->modules().setButtonTitle(k, name);
                                          emit picked->changed();
                                          emit self->changed();
                                      }});
    }
    request.anchor = MenuPresenter::Button;
    request.anchorRect = anchor;
    request.alignment = MenuPresenter::Left;
    request.rowHeight = listRowHeight();
    request.owner = &m_owner;
    m_owner.services().menus.present(request);
}

void ProfileModulePick::pickModule(int number, ModuleKind kind, int row)
{
    ProfileColumn *c = column(number);
    if (!c)
        return;
    ModuleChoice &modules = c->modules();
    if (modules.runDefaultModule())
        return;
    const QString picked = modules.moduleIdAt(kind, row);
    // The turret list's vehicle-named item (no turret entries) stands for no module.
    if (picked.isNull())
        return;
    if (modules.chosen(kind) == picked) {
        qCInfo(lcVehicle).noquote() << u"same module"_s;
        return;
    }
    isModuleFitsMessage(Unit::modulesTree(c->unit()), picked, number);
    modules.choose(kind, picked);
    emit setupPicked(number);
}

QString ProfileModulePick::isModuleFitsMessage(const QJsonObject &tree, const QString &pickedId, int number)
{
    const ProfileColumn *c = column(number);
    if (!c)
        return {};
    const ModuleChoice &choice = c->modules();
    const auto chosenOfType = [&choice](const QString &type) { return choice.chosenOfType(type); };
    QString message;
    const QList<ModuleEntry> unmet = ModuleTree::unmetPrerequisites(tree, pickedId, chosenOfType);
    for (const ModuleEntry &entry : unmet) {
        message = ModuleTree::pleaseSelectFirst(entry, [this](const QString &key) { return m_owner.localizedText(key); });
        // Several warnings of one pick are queued one after another.
        presentProfileAlert(m_owner, u"Incompatible module"_s, message, m_owner.localizedText(u"Ok"_s));
        qCInfo(lcVehicle).noquote() << u"message: %1 "_s.arg(message);
    }
    return message;
}

void ProfileModulePick::tapShellButton(int number, int k)
{
    ProfileColumn *c = column(number);
    if (!c || k < 1 || k > 3)
        return;
    c->modules().pressShell(k);
    emit shellPicked(number);
}

ButtonState ProfileModulePick::moduleButton(int number, ModuleKind kind) const
{
    const ProfileColumn *c = column(number);
    return c ? c->modules().moduleButton(kind) : ButtonState();
}

ButtonState ProfileModulePick::ammoButton(int number, int k) const
{
    const ProfileColumn *c = column(number);
    return c ? c->modules().ammoButton(k) : ButtonState();
}

QList<ModuleEntry> ProfileModulePick::moduleList(int number, ModuleKind kind) const
{
    const ProfileColumn *c = column(number);
    return c ? c->modules().modules(kind) : QList<ModuleEntry>();
}

bool ProfileModulePick::hasList(int number, ModuleKind kind) const
{
    const ProfileColumn *c = column(number);
    return c && c->modules().hasList(kind);
}

QStringList ProfileModulePick::listItems(int number, ModuleKind kind) const
{
    const ProfileColumn *c = column(number);
    return c ? c->modules().listItems(kind) : QStringList();
}

QString ProfileModulePick::chosenId(int number, ModuleKind kind) const
{
    const ProfileColumn *c = column(number);
    return c ? c->modules().chosen(kind) : QString();
}

int ProfileModulePick::ammoIndex(int number) const
{
    const ProfileColumn *c = column(number);
    return c ? c->modules().ammoIndex() : 0;
}

bool ProfileModulePick::runDefaultModule(int number) const
{
    const ProfileColumn *c = column(number);
    return c && c->modules().runDefaultModule();
}
