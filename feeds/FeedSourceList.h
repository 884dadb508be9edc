#pragma once

#include <QHash>

#include "lists/GroupedListScreen.h"

// The news, forum and guide lists: cached grouped lists of the content
// server's records, one row each (title, picture or arrow), a tap opening the
// record's feed in MyRSS or its page in UniversalWebView by its `rss` flag.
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
    void viewWillAppear() override;

private:
    // Items of the record's feed not opened since it was last read; -1 for a
    // record that is no feed, or a feed never read.
    int unreadCount(const QJsonObject &record) const;
    mutable QHash<QString, int> m_unreadShown; // feed address → the count its row shows
};
