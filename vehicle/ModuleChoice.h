#pragma once

#include "ModuleTree.h"
#include "UnitRecord.h"
#include "ui/ViewState.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// One column's module and shell pickers: the five module lists rebuilt from
// the vehicle's tree after every answer, the chosen module of each kind, the
// default-module flag, what the five module buttons and the three shell
// buttons show, and which shell the damage and penetration rows show.
class ModuleChoice
{
public:
    ModuleChoice();

    // Rebuilds the kind's list from the record's tree, in tree order. While
    // the default-module flag holds, every entry marked default becomes the
    // chosen one of its kind (the last such entry wins) and titles the button;
    // a default gun also shows the first shell. A vehicle without turret
    // entries lists itself as its only turret. Returns how many default
    // entries were applied.
    int rebuild(ModuleKind kind, const UnitRecord &record);

    bool runDefaultModule() const { return m_runDefault; }
    void setRunDefaultModule(bool on) { m_runDefault = on; }

    const QList<ModuleEntry> &modules(ModuleKind kind) const { return m_modules[size_t(kind)]; }
    const std::array<QList<ModuleEntry>, ModuleKindCount> &allModules() const { return m_modules; }
    bool hasList(ModuleKind kind) const { return m_hasList[size_t(kind)]; }
    const QStringList &listItems(ModuleKind kind) const { return m_listItems[size_t(kind)]; }
    // The chosen id of a kind; a null text while none is chosen.
    const QString &chosen(ModuleKind kind) const { return m_chosen[size_t(kind)]; }
    const std::array<QString, ModuleKindCount> &allChosen() const { return m_chosen; }
    void choose(ModuleKind kind, const QString &moduleId) { m_chosen[size_t(kind)] = moduleId; }
    // The `module_id` text of a row of the kind's list; a null text for a row
    // that stands for no module (out of range, or the vehicle-named turret).
    QString moduleIdAt(ModuleKind kind, int row) const;
    // The chosen id of a tree `type` text ("vehicleGun", ...); null for any other.
    QString chosenOfType(const QString &treeType) const;

    ButtonState moduleButton(ModuleKind kind) const { return m_buttons[size_t(kind)]; }
    void setButtonTitle(ModuleKind kind, const QString &title) { m_buttons[size_t(kind)].title = title; }
    // The turret button after a fill: disabled and dimmed without a turret; with
    // one only undimmed (its enabled state is left as it was).
    void setHasTurret(bool hasTurret);
    qreal turretImageOpacity() const { return m_turretImageOpacity; }
    // Hides the five module buttons (the empty second column of one vehicle).
    void hideButtons();

    // The shells: index of the one shown, and the three buttons.
    int ammoIndex() const { return m_ammoIndex; }
    ButtonState ammoButton(int k) const; // k 1…3
    // Shell button k pressed: only it is marked selected, and its shell is shown.
    void pressShell(int k);
    // After a fill: a button per shell (at most three) with its image, and the
    // selected mark on the shell shown (-1: none shown, marks unchanged).
    void showShells(const QList<QString> &images, int shownShell);
    void hideShells();

private:
    bool m_runDefault = true;
    std::array<QString, ModuleKindCount> m_chosen; // null: none chosen
    std::array<QList<ModuleEntry>, ModuleKindCount> m_modules;
    std::array<bool, ModuleKindCount> m_hasList{};
    std::array<QStringList, ModuleKindCount> m_listItems;
    std::array<ButtonState, ModuleKindCount> m_buttons;
    qreal m_turretImageOpacity = 1.0;
    int m_ammoIndex = 0;
    std::array<ButtonState, 3> m_shells;
};
