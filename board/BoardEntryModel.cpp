#include "BoardEntryModel.h"

int BoardEntryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant BoardEntryModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const BoardEntryLine &e = m_entries.at(index.row());
    switch (role) {
    case UidRole:
        return e.uid;
    case Qt::DisplayRole:
    case NameRole:
        return e.name;
    case SetupRole:
        return e.setup;
    case StockRole:
        return e.stock;
    case ReadyRole:
        return e.ready;
    case LoadingRole:
        return e.loading;
    case ProblemRole:
        return e.problem;
    case ClassImageRole:
        return e.classImage;
    case TierImageRole:
        return e.tierImage;
    case ModulesRole:
        return e.modules;
    case ShellsRole:
        return e.shells;
    case FirstRole:
        return e.first;
    case LastRole:
        return e.last;
    default:
        return {};
    }
}

QHash<int, QByteArray> BoardEntryModel::roleNames() const
{
    return {{UidRole, "uid"},           {NameRole, "name"},
            {SetupRole, "setup"},       {StockRole, "stock"},
            {ReadyRole, "ready"},       {LoadingRole, "loading"},
            {ProblemRole, "problem"},   {ClassImageRole, "classImage"},
            {TierImageRole, "tierImage"}, {ModulesRole, "modules"},
            {ShellsRole, "shells"},     {FirstRole, "first"},
            {LastRole, "last"}};
}
