#pragma once

#include "ui/ShowCell.h"

#include <QAbstractListModel>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The rows of a grouped list, flattened in table order: every record of the
// first section, then every record of the next, each with its built cell.
// The model owns its rows; a list screen replaces them all at once.
class GroupedListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a list screen")
public:
    // Section name → its records, in list order. QMap keeps the sections in
    // sorted key order, the stable order every table question reads.
    using Sections = QMap<QString, QList<QJsonObject>>;
    // Builds the cell of one record; `rowInSection` counts from 0 in each section.
    using CellBuilder = std::function<ShowCell(const QJsonObject &record, int rowInSection)>;

    enum Role {
        CellRole = Qt::UserRole + 1, // ShowCell: what the row draws (tint applied)
        SectionRole,                 // QString: the section the row lies in (its header text)
        SectionIndexRole,            // int: index of that section
        RowInSectionRole,            // int: the row's index within its section
        RecordRole,                  // QJsonObject: the record as decoded
    };
    Q_ENUM(Role)

    struct Row
    {
        QString section;
        int sectionIndex = 0;
        int rowInSection = 0;
        QJsonObject record;
        ShowCell cell;
    };

    explicit GroupedListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every row (a reload of the table).
    void setSections(const Sections &sections, const CellBuilder &build);
    void clear();

    const Row &row(int flatRow) const { return m_rows.at(flatRow); }
    int sectionCount() const { return int(m_sections.size()); }
    const QStringList &sectionTitles() const { return m_sections; }
    // Rows of one section; 0 for an index out of range.
    int rowsInSection(int section) const;
    // Flat row of (section, row); -1 when out of range.
    int flatRow(int section, int rowInSection) const;

private:
    QList<Row> m_rows;
    QStringList m_sections;
    QList<int> m_sectionStarts; // flat row of each section's first row
};
