#pragma once

#include "lists/RowListModel.h"
#include "ui/ShowCell.h"

#include <QtQml/qqmlregistration.h>

// The rows of a list whose every row is one drawn cell (the region searches).
class CellRows : public RowListModel<ShowCell>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a list screen")
public:
    enum Role {
        CellRole = Qt::UserRole + 1, // ShowCell: what the row draws (tint applied)
    };
    Q_ENUM(Role)

    using RowListModel::RowListModel;
    QHash<int, QByteArray> roleNames() const override { return {{CellRole, "cell"}}; }

protected:
    QVariant value(const ShowCell &row, int role) const override
    {
        return role == CellRole ? QVariant::fromValue(row) : QVariant();
    }
};
