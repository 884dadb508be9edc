#pragma once

#include <QHash>

#include "lists/GroupedListScreen.h"

// The news, forum and guide lists: cached grouped lists of the content
// server's records, one row each (title, picture or arrow), a tap opening the
// record's feed in SourceFeedScreen or its page in BrowserScreen by its `rss` flag.
// A member fixes its request, its searched fields and its arrow rule.
class FeedSourceList : public GroupedListScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
public:
    // The search bar's condition kind on these lists.
    static constexpr int SearchKind = 0;

    FeedSourceList(Services &services, const QString &className, Member member,
                   QObject *parent = nullptr);

    ShowCell cellForRecord(const QJsonObject &record) const override;
    // The arrow a record without picture shows.
    virtual QString arrowFor(const QJsonObject &record) const = 0;

protected:
    // title, cat (the news and guide lists).
    QStringList searchFields(int kind) const override;
    // The arrow of the first (section, arrow) pair whose section is the
    // record's `section`, else `otherwise`.
    static QString arrowBySection(const QJsonObject &record,
                                  std::initializer_list<std::pair<QString, QString>> table,
                                  const QString &otherwise);
    void didSelectRecord(const QJsonObject &record) override;
    void logFailure(const QString &message) const override;
    void aboutToShow() override;
    // Also asks the store for the unread counts of feeds not asked yet.
    void didProcessData() override;

private:
    // The feed a record opens in the reader; empty for a record that is no feed.
    static QString feedOf(const QJsonObject &record);
    // Asks the store for the feed's unread count; only the latest answer per
    // feed is taken, and a count that changed redraws the rows.
    void askUnread(const QString &feed);
    void takeUnread(const QString &feed, int unread);

    // Feed address → items of its last reading not opened since (-1: never
    // read), as the store last answered. A feed not answered yet shows no count.
    QHash<QString, int> m_unread;
    // Feed address → the number of its latest question to the store.
    QHash<QString, quint64> m_asked;
    quint64 m_lastAsk = 0;
};
