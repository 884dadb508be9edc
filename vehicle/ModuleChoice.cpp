/*
 * Keeps the state behind one column's module and shell buttons, without drawing anything.
 * rebuild() refills the list of one kind from the vehicle's tree and may apply the default module,
 * while showShells() and pressShell() keep the shell index and the selected marks in step. Arrays
 * indexed by ModuleKind hold the modules, so a kind must be a valid index; shell buttons count
 * from 1 outside and from 0 inside.
 */
#include "ModuleChoice.h"

#include "json/Json.h"

using namespace Qt::StringLiterals;

ModuleChoice::ModuleChoice()
{
    hideShells();
}

int ModuleChoice::rebuild(ModuleKind kind, const UnitRecord &record)
{
    const size_t k = size_t(kind);
    m_modules[k] = ModuleTree::findModules(Unit::modulesTree(record), ModuleTree::info(kind).treeType);

    QStringList names;
    for (const ModuleEntry &entry : m_modules[k])
        names.append(Json::text(entry.value(u"name"_s)));

    int defaults = 0;
    // With the flag off, the earlier choice and button title stay and the result is 0. With it on,
    // two entries marked default give 2, and the second one's id and title remain.
    if (m_runDefault) {
        for (const ModuleEntry &entry : m_modules[k]) {
            if (Json::text(entry.value(u"is_default"_s)) != u"1"_s)
                continue;
            ++defaults;
            m_chosen[k] = Json::text(entry.value(u"module_id"_s));
            m_buttons[k].title = Json::text(entry.value(u"name"_s));
            if (kind == ModuleKind::Gun) {
                m_ammoIndex = 0;
                m_shells[0].selected = true;
            }
        }
    }

    // Only the shown names get this row; the module list stays empty, so moduleIdAt() for row 0
    // still gives a null text.
    if (kind == ModuleKind::Turret && m_modules[k].isEmpty()) {
        const QString name = Json::text(Unit::core(record).value(u"name"_s));
        names = {name};
        m_buttons[k].title = name;
    }
    m_listItems[k] = names;
    m_hasList[k] = true;
    return defaults;
}

QString ModuleChoice::moduleIdAt(ModuleKind kind, int row) const
{
    const QList<ModuleEntry> &list = m_modules[size_t(kind)];
    if (row < 0 || row >= list.size())
        return {};
    return Json::text(list.at(row).value(u"module_id"_s));
}

QString ModuleChoice::chosenOfType(const QString &treeType) const
{
    ModuleKind kind;
    // The kind is read only after a successful lookup, as it has no value otherwise.
    return ModuleTree::kindOfType(treeType, &kind) ? m_chosen[size_t(kind)] : QString();
}

void ModuleChoice::setHasTurret(bool hasTurret)
{
    // Only ever disables: a later vehicle with a turret does not enable the button again.
    if (!hasTurret)
        m_buttons[size_t(ModuleKind::Turret)].enabled = false;
    m_turretImageOpacity = hasTurret ? 1.0 : 0.3;
}

void ModuleChoice::hideButtons()
{
    for (ButtonState &b : m_buttons)
        b.visible = false;
}

ButtonState ModuleChoice::ammoButton(int k) const
{
    return k >= 1 && k <= 3 ? m_shells[size_t(k - 1)] : ButtonState();
}

void ModuleChoice::pressShell(int k)
{
    if (k < 1 || k > 3)
        return;
    for (ButtonState &b : m_shells)
        b.selected = false;
    // Button 2 gives index 1. An out-of-range button has returned above, leaving marks and index
    // alone.
    m_ammoIndex = k - 1;
    m_shells[size_t(k - 1)].selected = true;
}

void ModuleChoice::showShells(const QList<QString> &images, int shownShell)
{
    // Five images fill just the first three buttons. With fewer than three, the remaining buttons
    // keep their state, so hideShells() has to come first when old ones must vanish.
    for (int i = 0; i < images.size() && i < 3; ++i) {
        m_shells[size_t(i)].visible = true;
        m_shells[size_t(i)].image = images.at(i);
    }
    // The selected mark follows the shell shown: a gun with fewer shells than
    // the chosen index shows its first one.
    if (shownShell >= 0) {
        m_ammoIndex = shownShell;
        for (int i = 0; i < 3; ++i)
            m_shells[size_t(i)].selected = i == shownShell;
    }
}

// Changes visibility alone; images, marks and the shell index survive until the next fill.
void ModuleChoice::hideShells()
{
    for (ButtonState &b : m_shells)
        b.visible = false;
}
