#include "HullbookModel.h"

#include "json/Json.h"
#include "ui/Pictures.h"
#include "vocabulary/Helper.h"
#include "vocabulary/Vocabulary.h"

using namespace Qt::StringLiterals;

namespace {

QString shortNameOf(const QJsonObject &record)
{
    // Only an explicit null is caught here; an absent member is undefined in Qt's JSON, not null,
    // and goes on to Json::text.
    const QJsonValue shortName = record.value(u"short_name"_s);
    return shortName.isNull() ? QString() : Json::text(shortName);
}

} // namespace

HullbookModel::HullbookModel(QObject *parent) : QAbstractListModel(parent) {}

int HullbookModel::rowCount(const QModelIndex &parent) const
{
    // The count as of the last redraw, so the view's number of rows changes only inside a model
    // reset. Rows have no children.
    return parent.isValid() ? 0 : m_shownRows;
}

QVariant HullbookModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case CellRole:
        return QVariant::fromValue(cell(index.row()));
    case TankIdRole:
    case Qt::DisplayRole:
        return Json::text(record(index.row()).value(u"tank_id"_s));
    case RecordRole:
        return record(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> HullbookModel::roleNames() const
{
    return {{CellRole, "cell"},
            {TankIdRole, "tankId"},
            {RecordRole, "record"},
            {Qt::DisplayRole, "display"}};
}

void HullbookModel::setCatalogue(QList<QJsonObject> records)
{
    m_all = std::move(records);
    m_rows.clear();
    m_rows.reserve(m_all.size());
    for (qsizetype i = 0; i < m_all.size(); ++i)
        m_rows.append(i);
    m_index.rebuild(m_all);
}

void HullbookModel::redraw()
{
    beginResetModel();
    m_stoppedShimmer.clear();
    m_searchText = m_nextSearchText;
    m_shownRows = count();
    endResetModel();
    emit countChanged();
}

QJsonArray HullbookModel::visibleRecords() const
{
    QJsonArray array;
    for (qsizetype row : m_rows)
        array.append(m_all.at(row));
    return array;
}

QJsonObject HullbookModel::record(int row) const
{
    // The view's count can differ from m_rows until the next redraw; such a row yields an empty
    // object instead of an invalid access.
    if (row < 0 || row >= m_rows.size())
        return {};
    return m_all.at(m_rows.at(row));
}

// The match is exact, including case, and a record without a short name never shimmers, even when
// the search text is empty too.
bool HullbookModel::shimmers(const QJsonObject &record) const
{
    const QString name = shortNameOf(record);
    return !name.isEmpty() && name == m_searchText
           && Json::text(record.value(u"tank_id"_s)) != m_stoppedShimmer;
}

QString HullbookModel::shimmeringId() const
{
    // Walks from the end, so the lowest matching row wins when several share the name.
    for (qsizetype row = m_rows.size() - 1; row >= 0; --row) {
        const QJsonObject &r = m_all.at(m_rows.at(row));
        if (shimmers(r))
            return Json::text(r.value(u"tank_id"_s));
    }
    return {};
}

void HullbookModel::stopShimmer(const QString &tankId)
{
    if (tankId.isEmpty())
        return;
    // Stored before the signal, since a view may read the cell again while handling it. Only one
    // id is remembered, and a later stop replaces it.
    m_stoppedShimmer = tankId;
    for (int row = 0; row < m_shownRows && row < count(); ++row) {
        if (Json::text(record(row).value(u"tank_id"_s)) == tankId) {
            const QModelIndex i = index(row);
            emit dataChanged(i, i);
        }
    }
}

VehicleCell HullbookModel::cell(int row) const
{
    VehicleCell cell;
    const QJsonObject r = record(row);
    cell.tankId = Json::text(r.value(u"tank_id"_s));

    if (!r.value(u"short_name"_s).isNull()) {
        cell.nameLabel.text = shortNameOf(r);
        cell.nameLabel.fontSize = VehicleCell::NameFontSize;
        const QString type = Json::text(r.value(u"type"_s));
        const QString premium = Json::text(r.value(u"is_premium"_s));
        if (premium == u"1"_s || premium == u"0"_s)
            cell.classIcon = ImageState::bundled(Vocabulary::classIcon(type, premium == u"1"_s));
        cell.typeLabel.text = type;
    }
    if (shimmers(r)) {
        cell.nameLabel.fontSize = VehicleCell::ShimmerFontSize;
        cell.nameLabel.shimmer = true;
        cell.shimmering = true;
        cell.shimmerOffset = -VehicleCell::ShimmerLift;
    }

    // Tier and nation come from the server: only a picture bundled by that
    // name is shown, never a path made of the server's text.
    const QString tier = Helper::getTierImage(Json::text(r.value(u"tier"_s)));
    if (Pictures::isBundled(tier))
        cell.tierImage = ImageState::bundled(tier);

    const QString bigIcon = Json::text(Json::at(r, u"images"_s, u"big_icon"_s));
    const QString ownPicture = cell.tankId + u".png"_s;
    const QString iconName = bigIcon.section(u'/', -1);
    if (!cell.tankId.isEmpty() && Pictures::isBundled(ownPicture)) {
        cell.picture = ImageState::bundled(ownPicture);
    } else if (Pictures::isBundled(iconName)) {
        cell.picture = ImageState::bundled(iconName);
    } else {
        cell.picture = ImageState::remote(QUrl(bigIcon), u"placeholder.png"_s);
        cell.activity = !bigIcon.isEmpty();
        cell.picture.activity = cell.activity;
    }

    const QString nation = Json::text(r.value(u"nation"_s));
    const QString flag = Helper::getNation(nation) + u".png"_s;
    if (!nation.isEmpty() && Pictures::isBundled(flag))
        cell.flag = ImageState::bundled(flag);
    cell.backgroundColor = QColor(Qt::transparent);
    return cell;
}
