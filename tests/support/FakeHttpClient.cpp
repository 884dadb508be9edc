/*
 * Keeps two lists in step: entry i of m_requests describes a request and entry i of m_callbacks
 * holds what to call for it. send() and fetch() append to both, and that index is the handle by
 * which a test answers. Success and failure alike end in answer(), so a request is answered once
 * at most. With a responder set, send() also queues an automatic answer on the event loop; fetch()
 * never consults it.
 */
#include "FakeHttpClient.h"

#include "services/QtHttpClient.h"

#include <QTimer>

using namespace Qt::StringLiterals;

QString FakeHttpClient::Request::param(const QString &name) const
{
    for (const auto &[n, v] : pairs) {
        if (n == name)
            return v;
    }
    // A null string compares equal to an empty one, so use hasParam() to tell an absent pair from
    // one with an empty value.
    return {};
}

bool FakeHttpClient::Request::hasParam(const QString &name) const
{
    for (const auto &pair : pairs) {
        if (pair.first == name)
            return true;
    }
    return false;
}

QStringList FakeHttpClient::Request::params(const QString &name) const
{
    QStringList values;
    for (const auto &[n, v] : pairs) {
        if (n == name)
            values.append(v);
    }
    return values;
}

QString FakeHttpClient::Request::wire() const
{
    // Goes through the real client's URL function rather than `pairs` or `encoded`, so it shows
    // what that client would request.
    return method + u' ' + QtHttpClient::requestUrl(request).toString(QUrl::FullyEncoded);
}

void FakeHttpClient::send(const HttpRequest &request, QObject *context, Success onSuccess,
                          Failure onFailure)
{
    Request recorded;
    recorded.request = request;
    recorded.method = request.method == HttpRequest::Method::Post ? u"POST"_s : u"GET"_s;
    recorded.url = request.url;
    recorded.pairs = HttpEncoding::orderedPairs(request.params);
    recorded.encoded = HttpEncoding::encodePairs(request.params);
    m_requests.append(recorded);
    // The flag is stored apart because a QPointer reads null both when no context was given and
    // when it has been destroyed; only the second must silence the callbacks.
    m_callbacks.append({context, context != nullptr, std::move(onSuccess), std::move(onFailure)});

    if (m_responder) {
        const int index = int(m_requests.size()) - 1;
        // Never call back from inside send(): the real client does not either.
        QTimer::singleShot(0, &m_timerContext, [this, index, generation = m_generation] {
            // By the time the timer fires, the test may have answered by hand, removed the
            // responder or called clear(). The generation catches reuse of an index: after clear()
            // and another send(), index 0 exists again but is a different request, and the
            // captured 0 no longer equals 1.
            if (generation != m_generation || !answerable(index) || !m_responder)
                return;
            if (const auto answer = m_responder(m_requests.at(index)))
                respond(index, *answer);
        });
    }
}

void FakeHttpClient::fetch(const QUrl &url, qint64 maxBytes, QObject *context,
                           RawSuccess onSuccess, Failure onFailure)
{
    Request recorded;
    recorded.request.url = url;
    recorded.method = u"GET"_s;
    recorded.url = url;
    recorded.raw = true;
    recorded.maxBytes = maxBytes;
    m_requests.append(recorded);
    m_callbacks.append({context, context != nullptr, {}, std::move(onFailure), std::move(onSuccess)});
}

bool FakeHttpClient::respondRaw(int index, const QByteArray &body, const QByteArray &contentType)
{
    // The index is checked first because at() needs a valid one. The limit is inclusive: with
    // maxBytes 10, a body of 10 bytes is delivered and one of 11 fails. A negative maxBytes, the
    // default, means no limit.
    if (answerable(index) && m_requests.at(index).maxBytes >= 0
        && body.size() > m_requests.at(index).maxBytes) {
        return fail(index, HttpError::Kind::TooLarge,
                    u"More than %1 bytes"_s.arg(m_requests.at(index).maxBytes));
    }
    return answer(index, [&](const Pending &p) {
        if (p.onRaw)
            p.onRaw(RawResponse{body, contentType, m_requests.at(index).url});
    });
}

QList<int> FakeHttpClient::pending() const
{
    QList<int> indexes;
    for (int i = 0; i < m_requests.size(); ++i) {
        if (!m_requests.at(i).answered)
            indexes.append(i);
    }
    return indexes;
}

int FakeHttpClient::pendingIndex(const QString &pathSuffix) const
{
    for (int i = 0; i < m_requests.size(); ++i) {
        if (!m_requests.at(i).answered && m_requests.at(i).url.path().endsWith(pathSuffix))
            return i;
    }
    return -1;
}

bool FakeHttpClient::answerable(int index) const
{
    return index >= 0 && index < m_requests.size() && !m_requests.at(index).answered;
}

bool FakeHttpClient::answer(int index, const std::function<void(const Pending &)> &deliver)
{
    if (!answerable(index))
        return false;
    // Set before the callback runs, so a callback that tries to answer the same request again gets
    // false.
    m_requests[index].answered = true;
    // A copy: the callback may send new requests, which grows the list.
    const Pending callbacks = m_callbacks.at(index);
    // With a dead context nothing is called, yet the request counts as answered and the result is
    // true.
    if (!callbacks.guarded || !callbacks.context.isNull())
        deliver(callbacks);
    return true;
}

bool FakeHttpClient::respond(int index, const QJsonValue &document)
{
    return answer(index, [&](const Pending &p) {
        if (p.onSuccess)
            p.onSuccess(document);
    });
}

bool FakeHttpClient::respondApiError(int index, const QJsonObject &error)
{
    return respond(index, QJsonObject{{u"status"_s, u"error"_s}, {u"error"_s, error}});
}

bool FakeHttpClient::fail(int index, const HttpError &error)
{
    return answer(index, [&](const Pending &p) {
        if (p.onFailure)
            p.onFailure(error);
    });
}

bool FakeHttpClient::fail(int index, HttpError::Kind kind, const QString &message, int status)
{
    HttpError error;
    error.kind = kind;
    error.message = message;
    error.status = status;
    return fail(index, error);
}

bool FakeHttpClient::respondTo(const QString &pathSuffix, const QJsonValue &document)
{
    // When nothing matches, the index is -1, which answerable() rejects, so the result is false.
    return respond(pendingIndex(pathSuffix), document);
}

bool FakeHttpClient::failTo(const QString &pathSuffix, const HttpError &error)
{
    HttpError e = error;
    // Gives the default argument, an HttpError without text, a message to show; the other fields
    // stay as passed.
    if (e.message.isEmpty())
        e.message = u"Connection refused"_s;
    return fail(pendingIndex(pathSuffix), e);
}

void FakeHttpClient::clear()
{
    m_requests.clear();
    m_callbacks.clear();
    ++m_generation;
}

void FakeHttpClient::abandonAll()
{
    // pending() returns a separate list, so requests that a failure callback sends during the loop
    // are not failed by it.
    for (const int index : pending())
        fail(index, HttpError::Kind::Transport, HttpEncoding::timedOutMessage(m_requests.at(index).url));
}
