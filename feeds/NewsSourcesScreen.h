#pragma once

#include "FeedSourceList.h"

// The news sources ("News"), grouped by region; opened from the main menu.
class NewsSourcesScreen : public FeedSourceList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
public:
    explicit NewsSourcesScreen(Services &services, QObject *parent = nullptr);
    // By `section`: "RU" red, "EU" blue, any other green.
    QString arrowFor(const QJsonObject &record) const override;

protected:
    HttpRequest request() const override;
};
