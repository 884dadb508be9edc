#include "ClanRows.h"

QHash<int, QByteArray> ClanRows::roleNames() const
{
    return {{SectionRole, "section"}, {SectionIndexRole, "sectionIndex"}, {RowInSectionRole, "rowInSection"},
            {EmblemRole, "emblem"},   {CellRole, "cell"}};
}

QVariant ClanRows::value(const ClanRow &row, int role) const
{
    switch (role) {
    case SectionRole:
        return row.section;
    case SectionIndexRole:
        return row.sectionIndex;
    case RowInSectionRole:
        return row.rowInSection;
    case EmblemRole:
        return row.emblem;
    case CellRole:
        return QVariant::fromValue(row.cell);
    }
    return {};
}
