#include "BoardRowModel.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

void BoardRowModel::setRows(const QList<BoardRow> &rows, const QStringList &sectionTitles)
{
    QList<BoardTableLine> lines;
    int section = -1;
    for (const BoardRow &row : rows) {
        const QString sectionTitle = sectionTitles.value(int(row.section));
        if (int(row.section) != section) {
            section = int(row.section);
            lines.append({true, {}, sectionTitle, sectionTitle, {}});
        }
        lines.append({false, row.name, row.title, sectionTitle, row.cells});
    }
    replace(m_lines, lines);
}

BoardCell BoardRowModel::cell(int entry, const QString &name) const
{
    for (const BoardTableLine &line : m_lines) {
        if (!line.heading && line.name == name)
            return line.cells.value(entry);
    }
    return {};
}

int BoardRowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant BoardRowModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const BoardTableLine &line = m_lines.at(index.row());
    switch (role) {
    case HeadingRole:
        return line.heading;
    case NameRole:
        return line.name;
    case Qt::DisplayRole:
    case TitleRole:
        return line.title;
    case SectionRole:
        return line.section;
    case CellsRole: {
        QVariantList cells;
        for (const BoardCell &c : line.cells)
            cells.append(QVariantMap{{u"text"_s, c.text},
                                     {u"best"_s, c.best},
                                     {u"change"_s, c.change.text},
                                     {u"better"_s, c.change.better}});
        return cells;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> BoardRowModel::roleNames() const
{
    return {{HeadingRole, "heading"},
            {NameRole, "name"},
            {TitleRole, "title"},
            {SectionRole, "section"},
            {CellsRole, "cells"}};
}
