#include "FeedSectionsModel.h"

int FeedSectionsModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_sections.size());
}

QVariant FeedSectionsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FeedSection &s = at(index.row());
    switch (role) {
    case HeaderRole: return QVariant::fromValue(s.header);
    case HeaderTintRole: return s.headerTint;
    case CellRole: return QVariant::fromValue(s.cell);
    case PictureRole: return s.picture;
    case FooterRole: return QVariant::fromValue(s.footer);
    case FooterTintRole: return s.footerTint;
    case ReadRole: return s.read;
    case Qt::DisplayRole: return s.header.text;
    default: return {};
    }
}

QHash<int, QByteArray> FeedSectionsModel::roleNames() const
{
    return {{HeaderRole, "header"}, {HeaderTintRole, "headerTint"}, {CellRole, "cell"},
            {PictureRole, "picture"}, {FooterRole, "footer"}, {FooterTintRole, "footerTint"},
            {ReadRole, "read"}};
}

const FeedSection &FeedSectionsModel::at(int section) const
{
    std::optional<FeedSection> &s = m_sections[section];
    if (!s)
        s = m_build(section);
    return *s;
}

void FeedSectionsModel::setSections(int count, Builder build)
{
    const bool countChanges = count != m_sections.size();
    // Every row is new (new order, new items): one reset.
    beginResetModel();
    m_build = std::move(build);
    m_sections = QList<std::optional<FeedSection>>(count);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

void FeedSectionsModel::setRead(int section, bool read)
{
    if (section < 0 || section >= m_sections.size() || at(section).read == read)
        return;
    m_sections[section]->read = read;
    const QModelIndex at = index(section);
    emit dataChanged(at, at, {ReadRole});
}
