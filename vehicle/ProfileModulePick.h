#pragma once

#include "ModuleTree.h"
#include "ui/ViewState.h"

#include <QJsonObject>
#include <QObject>
#include <QRectF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class ProfileColumn;
class Screen;

// The module and shell buttons of both columns: a module button opens its
// kind's list, a pick checks the module's prerequisites (one alert each) and
// asks for the column's profile with the new setup; a shell button changes the
// shell the table shows. Every operation takes the column (1 or 2).
class ProfileModulePick : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile screen's module pickers")
public:
    ProfileModulePick(Screen &owner, ProfileColumn *column1, ProfileColumn *column2, QObject *parent = nullptr);

    // The kind's module button was pressed (anchor: the button in window coordinates).
    Q_INVOKABLE void tapModuleButton(int column, int kind, const QRectF &anchor = {});
    // A row of the kind's open list was picked (what the drop-down list calls).
    void pickModule(int column, ModuleKind kind, int row);
    // Shell button k (1, 2 or 3) of a column.
    Q_INVOKABLE void tapShellButton(int column, int k);
    // Rebuilds the column's list of one kind (gun … radio) from its record.
    void rebuild(int column, ModuleKind kind);
    // Warns (one alert per unmet prerequisite); the last message, or a null text.
    QString isModuleFitsMessage(const QJsonObject &tree, const QString &pickedId, int column);

    ButtonState moduleButton(int column, ModuleKind kind) const;
    ButtonState ammoButton(int column, int k) const; // k 1…3
    QList<ModuleEntry> moduleList(int column, ModuleKind kind) const;
    bool hasList(int column, ModuleKind kind) const;
    QStringList listItems(int column, ModuleKind kind) const;
    QString chosenId(int column, ModuleKind kind) const;
    int ammoIndex(int column) const;
    bool runDefaultModule(int column) const;
    qreal listRowHeight() const;

signals:
    // A pick changed the column's setup: its profile is wanted again.
    void setupPicked(int column);
    // A shell button changed the column's shown shell.
    void shellPicked(int column);
    // A column's lists or buttons changed.
    void changed();

private:
    ProfileColumn *column(int number) const;

    Screen &m_owner;
    ProfileColumn *m_columns[2];
};
