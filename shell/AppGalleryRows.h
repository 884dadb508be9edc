#pragma once

#include <QAbstractListModel>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The gallery's rows: one per result object of the search answer, each read
// from its own object. The icon is looked up by its address, never by row.
class AppGalleryRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the gallery")
public:
    static constexpr int StarCount = 5;

    enum Role {
        NameRole = Qt::UserRole + 1, // QString: `trackName`, empty when missing
        SellerRole,                  // QString: `sellerName`, empty when missing
        IconRole,                    // QString: the downloaded icon as a data: URL, or ""
        IconLoadingRole,             // bool: its download is running
        StarsRole,                   // QVariantList of five bools: which stars are lit
    };
    Q_ENUM(Role)

    struct Row
    {
        QString name;
        QString seller;
        QString iconAddress; // `artworkUrl512`
        int litStars = 0;
    };
    // The icon shown for an address ("" while none), and whether it is loading.
    using IconLookup = std::function<QString(const QString &address)>;
    using LoadingLookup = std::function<bool(const QString &address)>;

    explicit AppGalleryRows(IconLookup icon, LoadingLookup loading, QObject *parent = nullptr);

    // The whole part of a numeric rating, clamped to 0–5; anything that is
    // not a number lights none.
    static int litStars(const QJsonValue &rating);
    static Row rowOf(const QJsonObject &result);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setResults(const QList<QJsonObject> &results);
    const Row &row(int i) const { return m_rows.at(i); }
    // The rows showing the icon of `address` redraw it.
    void iconChanged(const QString &address);

private:
    IconLookup m_icon;
    LoadingLookup m_loading;
    QList<Row> m_rows;
};
