#include "FeedSourceList.h"

#include "FeedsLog.h"
#include "SourceRows.h"

#include "services/Navigator.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"

#include "store/LocalStore.h"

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
    const int unread = unreadCount(record);
    if (unread > 0) {
        // A feed read before: how many of its items are still unopened, to the right.
        cell.text3.text = localizedText(u"Unread: %1"_s).arg(unread);
        cell.text3.fontSize = 15;
        cell.text3.color = QColor(255, 249, 184);
    }
    return cell;
}

int FeedSourceList::unreadCount(const QJsonObject &record) const
{
    const SourceRows::Opener opener = SourceRows::openerFor(record);
    if (opener.screen != u"MyRSS")
        return -1;
    const int unread = services().store.unreadFeedItems(opener.address);
    m_unreadShown.insert(opener.address, unread);
    return unread;
}

void FeedSourceList::viewWillAppear()
{
    GroupedListScreen::viewWillAppear();
    // Back from a feed: its count may have changed; the rows are redrawn only then.
    for (auto it = m_unreadShown.cbegin(); it != m_unreadShown.cend(); ++it) {
        if (services().store.unreadFeedItems(it.key()) != it.value()) {
            reloadData();
            return;
        }
    }
}

QStringList FeedSourceList::searchFields(int kind) const
{
    return kind == SearchKind ? QStringList{u"title"_s, u"cat"_s} : QStringList();
}

QString FeedSourceList::arrowBySection(const QJsonObject &record,
                                       std::initializer_list<std::pair<QString, QString>> table,
                                       const QString &otherwise)
{
    const QJsonValue section = record.value(u"section"_s);
    for (const auto &[name, arrow] : table) {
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
    screen->setProperty(opener.property.toUtf8().constData(), opener.address);
    // Onto the stack that holds this list (the guides are a tab of their own).
    const int tab = s.navigator.tabOf(this);
    if (tab >= 0)
        s.navigator.pushOnTab(tab, screen, true);
    else
        s.navigator.push(screen, true);
}

void FeedSourceList::logFailure(const QString &message) const
{
    qCInfo(lcFeeds).noquote() << u"Error X: "_s + message;
}
