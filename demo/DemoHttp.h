#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace demo {

using Pair = std::pair<QString, QString>;
using PairList = QList<Pair>;

// Splits "a=1&b=2&b=3" into decoded pairs, keeping order and repeats.
// '+' stands for a blank, as in form bodies.
PairList parsePairs(const QByteArray &encoded);

// The parameters of one request: query pairs followed by form pairs.
class Params
{
public:
    Params() = default;
    explicit Params(PairList pairs) : m_pairs(std::move(pairs)) {}

    bool has(const QString &name) const;
    // The first value of `name`; nullopt when the name is not sent at all.
    std::optional<QString> value(const QString &name) const;
    QString valueOr(const QString &name, const QString &fallback = {}) const;
    // Every value of "name[]" in order; when there is none, the values of
    // "name" split at commas (the API takes both forms).
    QStringList list(const QString &name) const;
    const PairList &pairs() const { return m_pairs; }

private:
    PairList m_pairs;
};

// The Russian texts for language "ru", the English ones for everything else.
bool wantsRussian(const Params &params, const QString &name = QStringLiteral("language"));
// A whole non-negative number written in decimal; nullopt for anything else.
std::optional<qint64> readId(const QString &text);

// A ready answer of the server.
struct Reply
{
    int status = 200;
    QByteArray contentType = "application/json; charset=utf-8";
    QByteArray body;
    // Set for answers that never change for their address (pictures): the
    // client may keep them for a week and revalidate them by tag after that.
    QByteArray cacheControl;
    QByteArray etag;

    static Reply json(const QJsonObject &document);
    static Reply png(const QByteArray &bytes);
    static Reply text(int status, const QByteArray &contentType, const QByteArray &body);
};

// The API's envelopes.
QJsonObject okEnvelope(const QJsonValue &data, std::optional<std::pair<qint64, qint64>> countTotal);
QJsonObject okEnvelope(const QJsonValue &data); // meta.count from data's size
QJsonObject errorEnvelope(int code, const QString &message, const QJsonValue &field = QJsonValue::Null,
                          const QJsonValue &value = QJsonValue::Null);

// API errors in the publisher's vocabulary.
namespace errors {
QJsonObject notSpecified(const QString &field);             // 402 <FIELD>_NOT_SPECIFIED
QJsonObject invalid(const QString &field, const QString &value); // 407 INVALID_<FIELD>
QJsonObject methodNotFound(const QString &path);            // 404 METHOD_NOT_FOUND
QJsonObject requestLimitExceeded();                          // 407 REQUEST_LIMIT_EXCEEDED
QJsonObject searchNotSpecified();                            // 402 SEARCH_NOT_SPECIFIED
QJsonObject notEnoughSearchLength();                         // 407 NOT_ENOUGH_SEARCH_LENGTH
} // namespace errors

// The `fields` parameter: "a, b.c" keeps only those members; "-a, -b" drops
// them. Mixed lists keep the named ones and drop the excluded ones from them.
class FieldFilter
{
public:
    FieldFilter() = default;
    explicit FieldFilter(const QString &spec);
    bool isEmpty() const { return m_include.isEmpty() && m_exclude.isEmpty(); }
    QJsonObject apply(const QJsonObject &record) const;

private:
    QList<QStringList> m_include;
    QList<QStringList> m_exclude;
};

// Case-folded text without diacritics, for searches.
QString foldText(const QString &text);

} // namespace demo
