#pragma once

#include "FeedDocument.h"
#include "FeedItem.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <atomic>
#include <memory>

class HttpClient;

// Fetches one RSS or Atom feed through the HTTP client and reads it (with
// FeedDocument) on a worker thread, titles and summaries converted to plain
// text there too, so the window keeps drawing whatever the feed. The items
// are then reported one by one on the caller's thread, a few per turn of the
// event loop, then `parsingFinished` or, on any failure, `parsingFailed` with
// the items read so far already reported. Only http and https addresses are
// read; a feed larger than MaxFeedBytes fails, and so does one whose entities
// expand to more than MaxTextRatio times its size (at most MaxFeedBytes
// characters). No external entity is ever fetched. stopParsing() abandons the
// fetch and the parse at once: nothing more is reported for that run.
class FeedParser : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 MaxFeedBytes = qint64(10) * 1024 * 1024;
    static constexpr qint64 MaxTextRatio = 8;
    static constexpr int ItemsPerTurn = 100;

    FeedParser(HttpClient &http, const QUrl &url, QObject *parent = nullptr);
    ~FeedParser() override;

    QUrl url() const { return m_url; }
    // Starts (or starts again) reading the feed.
    void parse();
    void stopParsing();
    bool isStopped() const { return m_stopped; }
    bool isParsing() const { return m_run != nullptr; }

    // The text a feed of `size` bytes may expand to.
    static qint64 textLimit(qint64 size)
    {
        return qMin(MaxFeedBytes, MaxTextRatio * qMax<qint64>(size, 1024));
    }

signals:
    void parsingStarted();
    void parsedFeedInfo(const FeedInfo &info);
    void parsedItem(const FeedItem &item);
    void parsingFinished();
    void parsingFailed(const QString &error);

private:
    void read(const QByteArray &bytes);
    void report(FeedDocument::Result result);
    void reportSome();
    void fail(const QString &error);
    void finishRun();

    HttpClient &m_http;
    QUrl m_url;
    // One object per run: the fetch, the worker's answer and the scheduled
    // turns are bound to it, so deleting it ends them all.
    QPointer<QObject> m_run;
    quint64 m_generation = 0; // counts the runs: a new one may reuse the old one's address
    std::shared_ptr<std::atomic_bool> m_cancelled;
    bool m_stopped = false;
    FeedDocument::Result m_result;
    qsizetype m_reported = 0;
    bool m_infoReported = false;
};
