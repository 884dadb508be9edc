#include "services/ScrubbingHttpClient.h"

#include <QJsonArray>
#include <QJsonObject>

#include <utility>

namespace {

bool holdsSecret(const QString &text, const QStringList &secrets)
{
    return HttpEncoding::redact(text, secrets) != text;
}

// The scrubbed copy of `value`, or nothing when it holds no secret (so that
// an answer without one is never copied).
std::optional<QJsonValue> scrub(const QJsonValue &value, const QStringList &secrets)
{
    switch (value.type()) {
    case QJsonValue::String: {
        const QString text = value.toString();
        const QString redacted = HttpEncoding::redact(text, secrets);
        if (redacted == text)
            return std::nullopt;
        return QJsonValue(redacted);
    }
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        std::optional<QJsonArray> out;
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (std::optional<QJsonValue> element = scrub(array.at(i), secrets)) {
                if (!out)
                    out = array;
                out->replace(i, *element);
            }
        }
        return out ? std::optional<QJsonValue>(*out) : std::nullopt;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        std::optional<QJsonObject> out;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            const bool badName = holdsSecret(it.key(), secrets);
            std::optional<QJsonValue> member = scrub(it.value(), secrets);
            if (!badName && !member)
                continue;
            if (!out)
                out = object;
            if (badName)
                out->remove(it.key());
            out->insert(badName ? HttpEncoding::redact(it.key(), secrets) : it.key(),
                        member ? *member : it.value());
        }
        return out ? std::optional<QJsonValue>(*out) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

ScrubbingHttpClient::ScrubbingHttpClient(HttpClient &inner, Secrets secrets)
    : m_inner(inner), m_secrets(std::move(secrets))
{
}

QJsonValue ScrubbingHttpClient::scrubbed(const QJsonValue &value, const QStringList &secrets, bool *changed)
{
    std::optional<QJsonValue> out = scrub(value, secrets);
    if (changed)
        *changed = out.has_value();
    return out ? *out : value;
}

HttpClient::Failure ScrubbingHttpClient::scrubbedFailure(Failure onFailure) const
{
    if (!onFailure)
        return {};
    return [secrets = m_secrets, onFailure = std::move(onFailure)](const HttpError &error) {
        HttpError clean = error;
        clean.message = HttpEncoding::redact(error.message, secrets());
        onFailure(clean);
    };
}

void ScrubbingHttpClient::send(const HttpRequest &request, QObject *context, Success onSuccess,
                               Failure onFailure)
{
    Success clean;
    if (onSuccess) {
        clean = [secrets = m_secrets, onSuccess = std::move(onSuccess)](const QJsonValue &document) {
            onSuccess(scrubbed(document, secrets()));
        };
    }
    m_inner.send(request, context, std::move(clean), scrubbedFailure(std::move(onFailure)));
}

void ScrubbingHttpClient::fetch(const QUrl &url, qint64 maxBytes, QObject *context, RawSuccess onSuccess,
                                Failure onFailure)
{
    m_inner.fetch(url, maxBytes, context, std::move(onSuccess), scrubbedFailure(std::move(onFailure)));
}

void ScrubbingHttpClient::abandonAll()
{
    m_inner.abandonAll();
}
