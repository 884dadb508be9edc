#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <functional>

struct VehicleCell;

// The grid's items: one per vehicle of the visible list. The screen builds
// each cell; the model only lets the view ask for them and tells it when the
// whole grid is to be redrawn.
class HullbookModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the catalogue screen")
public:
    enum Role { CellRole = Qt::UserRole + 1, TankIdRole };
    using CountFn = std::function<int()>;
    using CellFn = std::function<VehicleCell(int row)>;

    HullbookModel(CountFn count, CellFn cell, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // reloadData: every item is built again.
    void reload();
    // One item changed (its shimmer stopped, ...).
    void refreshRow(int row);

private:
    CountFn m_count;
    CellFn m_cell;
    int m_rows = 0;
};
