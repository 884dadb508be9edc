#pragma once

#include "FeedItem.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QXmlStreamReader>

class HttpClient;

// Fetches one RSS 2.0 or Atom feed through the HTTP client and reads it with
// QXmlStreamReader (its entity-expansion limit left on; no external entity is
// ever fetched). The items are reported one by one, a few per turn of the event
// loop, then `parsingFinished` or, on any failure, `parsingFailed` with the
// items read so far already reported. Only http and https addresses are read;
// a feed larger than MaxFeedBytes fails. stopParsing() abandons the fetch and
// the parse at once: nothing more is reported for that run.
class FeedParser : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 MaxFeedBytes = 10 * 1024 * 1024;
    static constexpr int ItemsPerTurn = 20;

    FeedParser(HttpClient &http, const QUrl &url, QObject *parent = nullptr);
    ~FeedParser() override;

    QUrl url() const { return m_url; }
    // Starts (or starts again) reading the feed.
    void parse();
    void stopParsing();
    bool isStopped() const { return m_stopped; }
    bool isParsing() const { return m_run != nullptr; }

signals:
    void parsingStarted();
    void parsedFeedInfo(const FeedInfo &info);
    void parsedItem(const FeedItem &item);
    void parsingFinished();
    void parsingFailed(const QString &error);

private:
    void read(const QByteArray &bytes);
    void readSome();
    void fail(const QString &error);
    void finishRun();
    void readChannelElement(bool atom);
    void readItem(bool atom);
    QString readText();

    HttpClient &m_http;
    QUrl m_url;
    // One object per run: the fetch and the scheduled turns are bound to it, so
    // deleting it ends them all.
    QPointer<QObject> m_run;
    bool m_stopped = false;
    QXmlStreamReader m_xml;
    QByteArray m_bytes;
    bool m_atom = false;
    bool m_sawRoot = false;
    FeedInfo m_info;
    bool m_infoReported = false;
};
