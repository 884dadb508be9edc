#pragma once

#include "FeedParser.h"
#include "FeedScreen.h"
#include "FeedsScreens.h"
#include "ShellScreens.h"
#include "TestServices.h"

#include <QFile>
#include <QTest>

#include <memory>

// A fixture file of tests/data/feeds.
inline QByteArray feedFixture(const QString &name)
{
    QFile file(qEnvironmentVariable("IRONVALE_TEST_DATA") + QStringLiteral("/feeds/") + name);
    // A missing file only warns: the result is then empty, and the test fails later at its own
    // checks.
    if (!file.open(QIODevice::ReadOnly))
        qWarning("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// A small RSS document of items given as (title, RFC 822 date or empty, link).
struct RssItem
{
    QString title;
    QString date;
    QString link;
    QString summary = QStringLiteral("<p>text</p>");
};
inline QByteArray rssOf(const QList<RssItem> &items, const QString &channelTitle = QStringLiteral("Feed"))
{
    QString xml = QStringLiteral("<?xml version=\"1.0\"?><rss version=\"2.0\"><channel>");
    // An empty title leaves the whole element out, which is how a test gets an untitled feed.
    if (!channelTitle.isEmpty())
        xml += QStringLiteral("<title>") + channelTitle.toHtmlEscaped() + QStringLiteral("</title>");
    for (const RssItem &i : items) {
        xml += QStringLiteral("<item><title>") + i.title.toHtmlEscaped() + QStringLiteral("</title><link>")
            + i.link.toHtmlEscaped() + QStringLiteral("</link>");
        if (!i.date.isEmpty())
            xml += QStringLiteral("<pubDate>") + i.date + QStringLiteral("</pubDate>");
        // Escaping makes the summary's HTML plain character data: <p> is written as &lt;p&gt; and
        // the XML reader gives <p> back.
        xml += QStringLiteral("<description>") + i.summary.toHtmlEscaped() + QStringLiteral("</description></item>");
    }
    xml += QStringLiteral("</channel></rss>");
    return xml.toUtf8();
}

// A reader on the main menu's tab, its view loaded, its feed request pending.
struct ReaderFixture
{
    explicit ReaderFixture(const QString &name = QStringLiteral("HumourFeedScreen"),
                           const QString &address = QStringLiteral("https://humour.example/feed.rss"))
    {
        registerShellScreens(t.factory);
        registerFeedsScreens(t.factory);
        screen = qobject_cast<FeedScreen *>(t.factory.create(name, t.services));
        screen->setProperty("feedAddress", address);
        t.navigator.push(screen, false);
    }
    // Answers the newest pending feed request and lets every turn of the parse run.
    bool answer(const QByteArray &body)
    {
        const QList<int> pending = t.http.pending();
        if (pending.isEmpty())
            return false;
        const bool ok = t.http.respondRaw(pending.last(), body);
        QTest::qWait(0);
        for (int i = 0; i < 50 && screen->feedParser()->isParsing(); ++i)
            QTest::qWait(1);
        return ok;
    }
    QStringList linksShown() const
    {
        QStringList links;
        for (const FeedItem &item : screen->itemsToDisplay())
            links.append(item.link);
        return links;
    }

    TestServices t;
    FeedScreen *screen = nullptr;
};
