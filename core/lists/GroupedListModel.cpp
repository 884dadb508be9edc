/*
 * Flattens sections of records into one run of rows and answers view queries from it. A rebuild
 * stores the rows along with the titles and first flat row of each section kept, and the section
 * lookups work from those starts. The three lists must therefore change together, inside one model
 * reset.
 */
#include "lists/GroupedListModel.h"

GroupedListModel::GroupedListModel(QObject *parent) : QAbstractListModel(parent) {}

int GroupedListModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, as a flat list model requires.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant GroupedListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &r = m_rows.at(index.row());
    switch (role) {
    case CellRole:
        return QVariant::fromValue(r.cell);
    case SectionRole:
    case Qt::DisplayRole:
        return r.section;
    case SectionIndexRole:
        return r.sectionIndex;
    case RowInSectionRole:
        return r.rowInSection;
    case RecordRole:
        return r.record;
    default:
        return {};
    }
}

QHash<int, QByteArray> GroupedListModel::roleNames() const
{
    return {{CellRole, "cell"},
            {SectionRole, "section"},
            {SectionIndexRole, "sectionIndex"},
            {RowInSectionRole, "rowInSection"},
            {RecordRole, "record"},
            {Qt::DisplayRole, "display"}};
}

void GroupedListModel::setSections(const Sections &sections, const CellBuilder &build)
{
    // The reset brackets the whole rebuild, so views drop their old indexes. The builder runs
    // inside it and must not read this model, which is only partly filled.
    beginResetModel();
    m_rows.clear();
    m_sections.clear();
    m_sectionStarts.clear();
    int sectionIndex = 0;
    for (auto it = sections.constBegin(); it != sections.constEnd(); ++it) {
        if (it.value().isEmpty())
            continue; // a section whose records all failed a search disappears
        m_sections.append(it.key());
        m_sectionStarts.append(int(m_rows.size()));
        int rowInSection = 0;
        for (const QJsonObject &record : it.value()) {
            m_rows.append(Row{it.key(), sectionIndex, rowInSection, record,
                              build ? build(record, rowInSection) : ShowCell()});
            ++rowInSection;
        }
        // Advances for kept sections only, so the index stays in step with the titles and starts.
        ++sectionIndex;
    }
    endResetModel();
}

void GroupedListModel::clear()
{
    setSections({}, {});
}

int GroupedListModel::rowsInSection(int section) const
{
    if (section < 0 || section >= m_sectionStarts.size())
        return 0;
    // A section ends where the next starts, the last one at the row count: with starts 0 and 3 and
    // 5 rows, the sections hold 3 and 2.
    const int end = section + 1 < m_sectionStarts.size() ? m_sectionStarts.at(section + 1)
                                                         : int(m_rows.size());
    return end - m_sectionStarts.at(section);
}

int GroupedListModel::flatRow(int section, int rowInSection) const
{
    // A bad section has 0 rows, so this one test rejects it too.
    if (rowInSection < 0 || rowInSection >= rowsInSection(section))
        return -1;
    return m_sectionStarts.at(section) + rowInSection;
}
