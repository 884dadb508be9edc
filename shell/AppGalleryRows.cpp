/*
 * List model that turns search result objects into rows for the gallery. setResults() reads each
 * object once into a plain Row, while icons are asked for through the two lookups whenever data()
 * is called. The owner of the icons therefore has to call iconChanged() when an icon or its
 * loading state changes, or the view keeps showing the old one.
 */
#include "AppGalleryRows.h"

#include "json/Json.h"

#include <cmath>

using namespace Qt::StringLiterals;

AppGalleryRows::AppGalleryRows(IconLookup icon, LoadingLookup loading, QObject *parent)
    : QAbstractListModel(parent), m_icon(std::move(icon)), m_loading(std::move(loading))
{
}

int AppGalleryRows::litStars(const QJsonValue &rating)
{
    if (!rating.isDouble())
        return 0;
    const double value = rating.toDouble();
    // Keeps NaN and infinities away from the clamp and the conversion to int.
    if (!std::isfinite(value))
        return 0;
    // For example 4.7 lights 4 stars, 7 is clamped to 5, and -1 to 0.
    return int(std::floor(qBound(0.0, value, double(StarCount))));
}

AppGalleryRows::Row AppGalleryRows::rowOf(const QJsonObject &result)
{
    auto textOf = [&result](const QString &name) {
        const QJsonValue v = result.value(name);
        return v.isString() ? v.toString() : Json::text(v);
    };
    Row row;
    row.name = textOf(u"trackName"_s);
    row.seller = textOf(u"sellerName"_s);
    row.iconAddress = textOf(u"artworkUrl512"_s);
    row.litStars = litStars(result.value(u"averageUserRating"_s));
    return row;
}

int AppGalleryRows::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AppGalleryRows::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &r = m_rows.at(index.row());
    switch (role) {
    case NameRole:
        return r.name;
    case SellerRole:
        return r.seller;
    case IconRole:
        return m_icon(r.iconAddress);
    case IconLoadingRole:
        return m_loading(r.iconAddress);
    case StarsRole: {
        QVariantList stars;
        // With litStars at 3 the list is true, true, true, false, false.
        for (int i = 0; i < StarCount; ++i)
            stars.append(i < r.litStars);
        return stars;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> AppGalleryRows::roleNames() const
{
    return {{NameRole, "name"},
            {SellerRole, "seller"},
            {IconRole, "icon"},
            {IconLoadingRole, "iconLoading"},
            {StarsRole, "stars"}};
}

void AppGalleryRows::setResults(const QList<QJsonObject> &results)
{
    // The reset brackets the whole exchange, so views drop their old indexes and read all rows
    // anew.
    beginResetModel();
    m_rows.clear();
    for (const QJsonObject &result : results)
        m_rows.append(rowOf(result));
    endResetModel();
}

void AppGalleryRows::iconChanged(const QString &address)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        // The loop goes on after a match, as several rows may share one icon address.
        if (m_rows.at(i).iconAddress == address) {
            const QModelIndex at = index(i);
            emit dataChanged(at, at, {IconRole, IconLoadingRole});
        }
    }
}
