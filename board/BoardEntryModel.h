#pragma once

#include "BoardListModel.h"

#include <QString>
#include <QVariantList>

// One entry of the board as its header shows it.
struct BoardEntryLine
{
    int uid = 0;        // the entry's own number while the board is open
    QString name;       // the vehicle's short name
    QString setup;      // "Stock" or the modules that differ; empty until the vehicle is known
    bool stock = true;  // no module differs from the stock setup
    bool ready = false; // the record and the setup's profile are in
    bool loading = false;
    QString problem;    // what went wrong loading it; empty when nothing did
    QString classImage; // the class icon; empty for an unknown class
    QString tierImage;
    // Per module kind: {kind, title, image, stock, enabled}.
    QVariantList modules;
    // Up to three shells: {image, title, selected}.
    QVariantList shells;
    bool first = false; // the leftmost entry
    bool last = false;  // the rightmost entry

    bool operator==(const BoardEntryLine &) const = default;
};

// The board's entries, left to right.
class BoardEntryModel : public BoardListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the comparison board")
public:
    enum Role {
        UidRole = Qt::UserRole + 1, // int: the entry's own number
        NameRole,                   // QString: the vehicle's name
        SetupRole,                  // QString: "Stock" or the modules that differ
        StockRole,                  // bool: the stock setup
        ReadyRole,                  // bool: its data is in
        LoadingRole,                // bool: a request for it is on its way
        ProblemRole,                // QString: what went wrong loading it
        ClassImageRole,             // QString: the class icon
        TierImageRole,              // QString: the tier icon
        ModulesRole,                // list of the module buttons
        ShellsRole,                 // list of the shell buttons
        FirstRole,                  // bool: the leftmost entry
        LastRole,                   // bool: the rightmost entry
    };
    Q_ENUM(Role)

    using BoardListModel::BoardListModel;

    void setEntries(const QList<BoardEntryLine> &entries) { replace(m_entries, entries); }
    // The entry at row; an empty one past the ends.
    BoardEntryLine entry(int row) const { return m_entries.value(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<BoardEntryLine> m_entries;
};
