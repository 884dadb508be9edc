#pragma once

#include "HullbookIndex.h"
#include "VehicleCell.h"

#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <utility>

// The catalogue's grid: it owns the whole vehicle list (records as decoded,
// in identifier order), its filter and sort index, and the visible rows
// (positions in that list, as the filters and the sort leave them), and builds
// each row's cell from them.
//
// Roles:
//   cell    (CellRole)     VehicleCell: everything one grid cell shows
//   tankId  (TankIdRole)   QString: the vehicle id (also Qt::DisplayRole, "display")
//   record  (RecordRole)   QJsonObject: the vehicle record as downloaded
//
// A cell's name shimmers when it equals the search text, except for the
// vehicle whose shimmer a pick stopped (until the next full redraw).
class HullbookModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the catalogue screen")
    // The visible rows' number, told again at every redraw.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { CellRole = Qt::UserRole + 1, TankIdRole, RecordRole };

    explicit HullbookModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A new whole list, every record shown (drawn at the next redraw()); the index is built again.
    void setCatalogue(QList<QJsonObject> records);
    const QList<QJsonObject> &catalogue() const { return m_all; }
    const HullbookIndex &hullbookIndex() const { return m_index; }
    // The visible rows, as positions in the whole list; drawn at the next redraw().
    void setRows(QList<qsizetype> rows) { m_rows = std::move(rows); }
    const QList<qsizetype> &rows() const { return m_rows; }
    // The visible rows handed out to be reordered (and set again).
    QList<qsizetype> takeRows() { return std::exchange(m_rows, {}); }
    // Every cell built again, the stopped shimmer shining again.
    void redraw();

    int count() const { return int(m_rows.size()); }
    // The record at visible row `row`; empty when there is none.
    QJsonObject record(int row) const;
    VehicleCell cell(int row) const;
    // The visible records, in their order.
    QJsonArray visibleRecords() const;

    // The text cells' names shimmer for; takes effect at the next redraw().
    void setSearchText(const QString &text) { m_nextSearchText = text; }
    // The id of the last visible vehicle whose cell shimmers; empty when none does.
    QString shimmeringId() const;
    // Stops the shimmer of that vehicle's cells until the next redraw().
    void stopShimmer(const QString &tankId);

signals:
    void countChanged();

private:
    bool shimmers(const QJsonObject &record) const;

    QList<QJsonObject> m_all;
    HullbookIndex m_index;
    QList<qsizetype> m_rows;
    QString m_searchText; // the text of the last redraw
    QString m_nextSearchText;
    QString m_stoppedShimmer;
    int m_shownRows = 0; // the row count the view was last told
};
