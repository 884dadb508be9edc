#pragma once

#include "lists/RowListModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// One row of the favourites list: a section's header or one starred entry.
struct FavouriteRow
{
    bool header = false;
    QString section; // the section's title ("Players", "Clans", "Vehicles"), translated
    int index = -1;  // the entry's place in the store's favourites; -1 on a header
    QString title;
    QString detail;
    QString kind;
    bool openable = false; // its screen can open it

    bool operator==(const FavouriteRow &) const = default;
};

// The favourites list's rows: each kind's header, then its entries.
class FavouriteRows : public RowListModel<FavouriteRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the favourites list")
public:
    enum Role {
        HeaderRole = Qt::UserRole + 1, // bool: the row is its section's header
        SectionRole,                   // QString: the section's title, shown on the header
        EntryRole,                     // int: the entry's place in the store's favourites (-1: header)
        TitleRole,                     // QString: the name starred
        DetailRole,                    // QString: the line below it (region, tier, …)
        KindRole,                      // QString: player, clan or vehicle, as the store keeps it
        OpenableRole,                  // bool: a tap opens the entry (else drawn faded)
    };
    Q_ENUM(Role)

    using RowListModel::RowListModel;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant value(const FavouriteRow &row, int role) const override;
};
