#pragma once

#include "lists/RowListModel.h"
#include "ui/ShowCell.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// One row of a clan's details: a row of one of its sections (emblem, state,
// description, creator, leader, member count, members).
struct ClanRow
{
    QString section;          // the section's header text
    int sectionIndex = 0;     // its place among the sections
    int rowInSection = 0;     // 0: the row that carries the section's header
    bool emblem = false;      // the emblem section's row: the large picture
    ShowCell cell;            // what the row draws (tint applied)

    bool operator==(const ClanRow &) const = default;
};

// The clan's rows, every section's rows one after the other, as the view lists them.
class ClanRows : public RowListModel<ClanRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the clan screen")
public:
    enum Role {
        SectionRole = Qt::UserRole + 1, // QString: the section's header text
        SectionIndexRole,               // int: the section's place
        RowInSectionRole,               // int: the row's place in its section (0 shows the header)
        EmblemRole,                     // bool: the row is the emblem's picture
        CellRole,                       // ShowCell: what the row draws
    };
    Q_ENUM(Role)

    using RowListModel::RowListModel;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant value(const ClanRow &row, int role) const override;
};
