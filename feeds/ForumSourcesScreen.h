#pragma once

#include "FeedSourceList.h"

#include <QStringList>

// The forums and other sites ("Forums"), grouped by section with the official
// forums and the news entries first; opened from the main menu.
class ForumSourcesScreen : public FeedSourceList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
public:
    // The official forums, matched character for character.
    static const QStringList PinnedTitles;

    explicit ForumSourcesScreen(Services &services, QObject *parent = nullptr);

    // A pinned record: one of PinnedTitles, or `type` "News".
    static bool isPinned(const QJsonObject &record);
    // In every section the pinned records first, then the others, each in list order.
    Sections groupIntoSections(const QList<QJsonObject> &records) const override;
    // `type` "News" green; else `rss` "1" blue; else red.
    QString arrowFor(const QJsonObject &record) const override;

protected:
    HttpRequest request() const override;
    // title, cat, type
    QStringList searchFields(int kind) const override;
};
