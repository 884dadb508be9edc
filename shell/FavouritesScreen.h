#pragma once

#include "FavouriteRows.h"
#include "lists/ListScreen.h"
#include "store/LocalStore.h"

// The starred players, clans and vehicles, from the local store. A row opens
// its screen directly: a player or clan on the region it was starred on (from
// the stored copy when there is no network), a vehicle from its stored record.
// Reached from the main menu and from the player and clan searches.
class FavouritesScreen : public ListScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
    Q_PROPERTY(FavouriteRows *rows READ rows CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY rowsChanged)
public:
    static inline const QString ScreenName = QStringLiteral("FavouritesScreen");

    explicit FavouritesScreen(Services &services, QObject *parent = nullptr);

    void setUp() override;

    FavouriteRows *rows() { return &m_rows; }
    int count() const { return int(m_favourites.size()); }
    // Nothing starred, or favourites the store could not read (yet).
    QString emptyText() const;
    Q_INVOKABLE bool canOpen(int index) const;
    Q_INVOKABLE void open(int index);
    // Enter on a row of the list: its entry, unless it is a header or cannot open.
    Q_INVOKABLE void openRow(int position);
    Q_INVOKABLE void unstar(int index);

signals:
    void rowsChanged();

private:
    void reload();
    void openVehicle(const QString &tankId);

    QList<LocalStore::Favourite> m_favourites;
    FavouriteRows m_rows;
};
