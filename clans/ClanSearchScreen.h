#pragma once

#include "lists/RegionSearchScreen.h"

// The Clans tab: finds clans by name or tag on the chosen region and lists
// their name, tag, member count and emblem; a row opens the clan's details.
class ClanSearchScreen : public RegionSearchScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
public:
    explicit ClanSearchScreen(Services &services, QObject *parent = nullptr);

    static inline const QString EmblemPlaceholder = QStringLiteral("placeholder.png");
    static constexpr int HighlightFontSize = 30;
    static constexpr qreal RowHeight = 100;

    qreal rowHeight() const override { return RowHeight; }
    ShowCell cellAt(int row) const override;
    // Open clan details with the region pair the row came with.
    void tapRow(int row) override;
    // Cancel searches again with the empty text (the answer empties the list).
    void searchCancelled() override;

    // " members", " member", " No members" after the count.
    QString membersText(const QJsonValue &membersCount) const;

protected:
    HttpRequest searchRequest(const QString &text) const override;
    // A kind drawn at random from 0 to 8 for every reload.
    int entranceKindForReload() override;
};
