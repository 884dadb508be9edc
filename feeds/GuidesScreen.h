#pragma once

#include "FeedSourceList.h"

// The guides ("Guides") in the application's language, grouped by section:
// the root of the second tab.
class GuidesScreen : public FeedSourceList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
public:
    explicit GuidesScreen(Services &services, QObject *parent = nullptr);
    // By `section`: "tip" green, "guide" blue, any other red.
    QString arrowFor(const QJsonObject &record) const override;

protected:
    HttpRequest request() const override;
};
