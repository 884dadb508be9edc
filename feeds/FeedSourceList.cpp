#include "FeedSourceList.h"

#include "FeedsLog.h"
#include "SourceRows.h"

#include "services/Navigator.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"

#include "store/LocalStore.h"

#include <algorithm>

using namespace Qt::StringLiterals;

FeedSourceList::FeedSourceList(Services &services, const QString &className, Member member,
                               QObject *parent)
    : GroupedListScreen(services, className, u"Ironvale/Feeds"_s, std::move(member), parent,
                        u"FeedSourceList"_s)
{
}

ShowCell FeedSourceList::cellForRecord(const QJsonObject &record) const
{
    ShowCell cell = SourceRows::cell(record, arrowFor(record), rowHeight());
    const auto known = m_unread.constFind(feedOf(record));
    if (known != m_unread.cend() && *known > 0) {
        // A feed read before: how many of its items are still unopened, to the right.
        cell.text3.text = localizedText(u"Unread: %1"_s).arg(*known);
        cell.text3.fontSize = 15;
        cell.text3.color = QColor(255, 249, 184);
    }
    return cell;
}

QString FeedSourceList::feedOf(const QJsonObject &record)
{
    const SourceRows::Opener opener = SourceRows::openerFor(record);
    return opener.screen == u"SourceFeedScreen" ? opener.address : QString();
}

void FeedSourceList::didProcessData()
{
    GroupedListScreen::didProcessData();
    // The rows show no count until the store answers for their feeds.
    for (const QJsonObject &record : rootDataSource()) {
        const QString feed = feedOf(record);
        if (!feed.isEmpty() && !m_asked.contains(feed))
            askUnread(feed);
    }
}

void FeedSourceList::askUnread(const QString &feed)
{
    const quint64 ask = ++m_lastAsk;
    m_asked.insert(feed, ask);
    services().store.unreadFeedItems(feed, this, [this, feed, ask](const LocalStore::Answer<int> &a) {
        // A busy store answers again once it went through.
        if (a.done() && m_asked.value(feed) == ask)
            takeUnread(feed, a.value);
    });
}

void FeedSourceList::takeUnread(const QString &feed, int unread)
{
    // Only a count that shows differently redraws the rows.
    const int shown = std::max(m_unread.value(feed, 0), 0);
    m_unread.insert(feed, unread);
    if (std::max(unread, 0) != shown)
        reloadData();
}

void FeedSourceList::aboutToShow()
{
    GroupedListScreen::aboutToShow();
    // Back from a feed: its count may have changed; the rows are redrawn when
    // the store answers a different one.
    const QStringList feeds = m_asked.keys();
    for (const QString &feed : feeds)
        askUnread(feed);
}

QStringList FeedSourceList::searchFields(int kind) const
{
    // Any other kind gets no fields to search.
    return kind == SearchKind ? QStringList{u"title"_s, u"cat"_s} : QStringList();
}

QString FeedSourceList::arrowBySection(const QJsonObject &record,
                                       std::initializer_list<std::pair<QString, QString>> table,
                                       const QString &otherwise)
{
    const QJsonValue section = record.value(u"section"_s);
    for (const auto &[name, arrow] : table) {
        // The type is checked first because toString() gives an empty string for a non-string
        // value, which would match a pair with an empty name.
        if (section.isString() && section.toString() == name)
            return arrow;
    }
    return otherwise;
}

void FeedSourceList::didSelectRecord(const QJsonObject &record)
{
    const SourceRows::Opener opener = SourceRows::openerFor(record);
    if (!opener.opens())
        return;
    Services &s = services();
    Screen *screen = s.factory.create(opener.screen, s);
    if (!screen) {
        qCInfo(lcFeeds).noquote() << u"Screen %1 is not available"_s.arg(opener.screen);
        return;
    }
    // The address is set before the push, so the screen has it when it is shown. The temporary
    // UTF-8 name lives until the call returns.
    screen->setProperty(opener.property.toUtf8().constData(), opener.address);
    // Onto the stack that holds this list (the guides are a tab of their own).
    const int tab = s.navigator.tabOf(this);
    // A negative tab means no tab was found for this list, so the navigator's plain push is used.
    if (tab >= 0)
        s.navigator.pushOnTab(tab, screen, true);
    else
        s.navigator.push(screen, true);
}

void FeedSourceList::logFailure(const QString &message) const
{
    qCInfo(lcFeeds).noquote() << u"Error X: "_s + message;
}
