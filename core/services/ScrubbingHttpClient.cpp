#include "services/ScrubbingHttpClient.h"

#include <QJsonArray>
#include <QJsonObject>

#include <utility>

namespace {

const QString DataMember = QStringLiteral("data");

// The secrets, and the length of the shortest: a shorter text holds none.
struct SecretSet
{
    QStringList list;
    qsizetype shortest = 0;
};

// `text` with the secrets taken out; nothing when it holds none.
std::optional<QString> redacted(const QString &text, const SecretSet &secrets)
{
    if (secrets.list.isEmpty() || text.size() < secrets.shortest)
        return std::nullopt;
    QString out = HttpEncoding::redact(text, secrets.list);
    if (out == text)
        return std::nullopt;
    return out;
}

// The scrubbed copy of `value`, or nothing when it holds no secret (so that
// an answer without one is never copied).
std::optional<QJsonValue> scrub(const QJsonValue &value, const SecretSet &secrets)
{
    switch (value.type()) {
    case QJsonValue::String: {
        std::optional<QString> text = redacted(value.toString(), secrets);
        return text ? std::optional<QJsonValue>(*text) : std::nullopt;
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
            const std::optional<QString> name = redacted(it.key(), secrets);
            std::optional<QJsonValue> member = scrub(it.value(), secrets);
            if (!name && !member)
                continue;
            if (!out)
                out = object;
            if (name)
                out->remove(it.key());
            out->insert(name ? *name : it.key(), member ? *member : it.value());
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

QJsonValue ScrubbingHttpClient::scrubbed(const QJsonValue &value, const QStringList &secrets)
{
    SecretSet given;
    for (const QString &secret : secrets) {
        if (secret.isEmpty())
            continue;
        given.list << secret;
        given.shortest = given.shortest == 0 ? secret.size() : qMin(given.shortest, secret.size());
    }
    // The records under `data` are what was asked for, not messages, and by
    // far the most of a big answer: they are handed on as they came.
    if (!value.isObject() || !value.toObject().contains(DataMember)) {
        std::optional<QJsonValue> out = scrub(value, given);
        return out ? *out : value;
    }
    QJsonObject envelope = value.toObject();
    const QJsonValue data = envelope.take(DataMember);
    std::optional<QJsonValue> out = scrub(envelope, given);
    if (!out)
        return value;
    QJsonObject scrubbedEnvelope = out->toObject();
    scrubbedEnvelope.insert(DataMember, data);
    return scrubbedEnvelope;
}

HttpClient::Failure ScrubbingHttpClient::scrubbedFailure(Failure onFailure) const
{
    if (!onFailure)
        return {};
    // The keys as they are when the request goes: the answer may come after
    // the settings that hold them are gone.
    return [secrets = m_secrets(), onFailure = std::move(onFailure)](const HttpError &error) {
        HttpError clean = error;
        clean.message = HttpEncoding::redact(error.message, secrets);
        onFailure(clean);
    };
}

void ScrubbingHttpClient::send(const HttpRequest &request, QObject *context, Success onSuccess,
                               Failure onFailure)
{
    Success clean;
    if (onSuccess) {
        clean = [secrets = m_secrets(), onSuccess = std::move(onSuccess)](const QJsonValue &document) {
            onSuccess(scrubbed(document, secrets));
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
