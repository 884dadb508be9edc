#include "PlayerHistoryLists.h"

QVariant HistoryFigureList::data(const QModelIndex &index, int role) const
{
    const Line *line = lineAt(index);
    if (!line)
        return {};
    switch (role) {
    case LabelRole:
        return line->label;
    case ValueRole:
        return line->value;
    }
    return {};
}

QHash<int, QByteArray> HistoryFigureList::roleNames() const
{
    return {{LabelRole, "label"}, {ValueRole, "value"}};
}

QVariant ChartTickList::data(const QModelIndex &index, int role) const
{
    const Line *line = lineAt(index);
    if (!line)
        return {};
    switch (role) {
    case AtRole:
        return line->at;
    case TextRole:
        return line->text;
    }
    return {};
}

QHash<int, QByteArray> ChartTickList::roleNames() const
{
    return {{AtRole, "at"}, {TextRole, "text"}};
}
