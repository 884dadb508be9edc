#include "FavouriteRows.h"

QHash<int, QByteArray> FavouriteRows::roleNames() const
{
    return {{HeaderRole, "header"}, {SectionRole, "section"}, {EntryRole, "entry"}, {TitleRole, "title"},
            {DetailRole, "detail"}, {KindRole, "kind"},       {OpenableRole, "openable"}};
}

QVariant FavouriteRows::value(const FavouriteRow &row, int role) const
{
    switch (role) {
    case HeaderRole:
        return row.header;
    case SectionRole:
        return row.section;
    case EntryRole:
        return row.index;
    case TitleRole:
        return row.title;
    case DetailRole:
        return row.detail;
    case KindRole:
        return row.kind;
    case OpenableRole:
        return row.openable;
    }
    return {};
}
