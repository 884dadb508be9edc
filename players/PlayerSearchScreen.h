#pragma once

#include "lists/RegionSearchScreen.h"

// The root of the Players tab: accounts found by name on the chosen region;
// a tap opens the player's profile on the region the row was found on.
class PlayerSearchScreen : public RegionSearchScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
    Q_PROPERTY(QString shownName MEMBER m_shownName)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)
public:
    explicit PlayerSearchScreen(Services &services, QObject *parent = nullptr);

    qreal rowHeight() const override { return 70; }
    ShowCell cellAt(int row) const override;
    void tapRow(int row) override;
    QList<MenuItem> menuItems() { return regionMenuItems(); }
    // "No players found" once an answer for the search text listed nobody.
    QString emptyText() const;

signals:
    void emptyTextChanged();

protected:
    HttpRequest searchRequest(const QString &text) const override;

private:
    QString m_shownName; // declared for openers; this screen shows its own title
};
