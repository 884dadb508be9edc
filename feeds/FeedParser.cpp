#include "FeedParser.h"

#include "services/HttpClient.h"
#include "vocabulary/Helper.h"

#include <QThreadPool>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Carries one worker's result back to the thread that asked: it lives there,
// and the worker deletes it (later, on that thread) once it has told.
class ReadJob : public QObject
{
    Q_OBJECT
signals:
    void done();
};

} // namespace

FeedParser::FeedParser(HttpClient &http, const QUrl &url, QObject *parent)
    : QObject(parent), m_http(http), m_url(url)
{
}

FeedParser::~FeedParser()
{
    stopParsing();
}

void FeedParser::parse()
{
    finishRun();
    m_run = new QObject(this);
    ++m_generation;
    m_cancelled = std::make_shared<std::atomic_bool>(false);
    m_stopped = false;
    m_result = {};
    m_reported = 0;
    m_infoReported = false;
    emit parsingStarted();

    QObject *run = m_run;
    if (!Helper::isWebAddress(m_url)) {
        // Nothing is read from an address that is not http or https.
        QTimer::singleShot(0, run, [this] {
            fail(u"Not an http or https address: %1"_s.arg(m_url.scheme().isEmpty()
                                                                ? m_url.toString()
                                                                : m_url.scheme() + u':'));
        });
        return;
    }
    m_http.fetch(
        m_url, MaxFeedBytes, run, [this](const RawResponse &response) { read(response.body); },
        [this](const HttpError &error) { fail(error.message); });
}

void FeedParser::stopParsing()
{
    if (!m_run)
        return;
    m_stopped = true;
    finishRun();
}

void FeedParser::read(const QByteArray &bytes)
{
    auto *job = new ReadJob;
    const auto result = std::make_shared<FeedDocument::Result>();
    connect(job, &ReadJob::done, m_run.data(), [this, result] { report(std::move(*result)); });
    const std::shared_ptr<std::atomic_bool> cancelled = m_cancelled;
    const QUrl address = m_url;
    QThreadPool::globalInstance()->start([job, result, bytes, address, cancelled] {
        *result = FeedDocument::read(bytes, address, textLimit(bytes.size()), cancelled.get());
        emit job->done();
        job->deleteLater();
    });
}

void FeedParser::report(FeedDocument::Result result)
{
    m_result = std::move(result);
    reportSome();
}

void FeedParser::reportSome()
{
    // A callback may stop this run, or stop it and start another.
    const quint64 run = m_generation;
    const qsizetype end = qMin(m_result.items.size(), m_reported + ItemsPerTurn);
    while (m_generation == run && m_run && m_reported < end) {
        if (!m_infoReported) {
            m_infoReported = true;
            emit parsedFeedInfo(m_result.info);
            continue;
        }
        emit parsedItem(m_result.items.at(m_reported++));
    }
    if (m_generation != run || !m_run)
        return;
    if (m_reported < m_result.items.size()) {
        QTimer::singleShot(0, m_run.data(), [this] { reportSome(); });
        return;
    }
    if (!m_result.error.isEmpty()) {
        const QString error = m_result.error;
        return fail(error);
    }
    if (!m_infoReported) {
        m_infoReported = true;
        emit parsedFeedInfo(m_result.info);
        if (m_generation != run || !m_run)
            return;
    }
    finishRun();
    emit parsingFinished();
}

void FeedParser::fail(const QString &error)
{
    // The run is cleared before the signal, so a slot may call parse() again without its new state
    // being wiped here.
    finishRun();
    emit parsingFailed(error);
}

void FeedParser::finishRun()
{
    if (m_cancelled)
        m_cancelled->store(true);
    m_cancelled.reset();
    delete m_run.data();
    m_result = {};
}

#include "FeedParser.moc"
