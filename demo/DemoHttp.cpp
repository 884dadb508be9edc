/*
 * Holds the plumbing between raw requests and JSON answers. Encoded text becomes ordered pairs,
 * Params looks them up by a linear search, and results are wrapped in an ok or error envelope that
 * Reply::json serialises. FieldFilter trims records by dotted paths, using copyPath to keep and
 * removePath to drop members. Nothing here keeps shared state; the functions work on their
 * arguments and return new values.
 */
#include "DemoHttp.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace demo {

namespace {

// Blanks are restored before percent decoding; the other way round, an encoded plus would be lost:
// "a%2Bb+c" must give "a+b c".
QString decodeComponent(QByteArray part)
{
    part.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
}

// Qt JSON objects are values, so the nested object is changed as a copy and inserted again on the
// way back up. A path that is missing or runs into a non-object, arrays included, changes nothing.
// The path must not be empty.
QJsonObject removePath(QJsonObject object, const QStringList &path, int at = 0)
{
    const QString &key = path.at(at);
    if (!object.contains(key))
        return object;
    if (at + 1 == path.size()) {
        object.remove(key);
    } else if (object.value(key).isObject()) {
        object.insert(key, removePath(object.value(key).toObject(), path, at + 1));
    }
    return object;
}

void copyPath(const QJsonObject &from, QJsonObject &to, const QStringList &path, int at = 0)
{
    const QString &key = path.at(at);
    if (!from.contains(key))
        return;
    const QJsonValue value = from.value(key);
    if (at + 1 == path.size()) {
        to.insert(key, value);
        return;
    }
    if (!value.isObject())
        return;
    // Starts from what is already in the target, so "a.b" followed by "a.c" keeps both members. If
    // "a" is an object without "b", the result still gets an empty "a".
    QJsonObject inner = to.value(key).toObject();
    copyPath(value.toObject(), inner, path, at + 1);
    to.insert(key, inner);
}

} // namespace

PairList parsePairs(const QByteArray &encoded)
{
    PairList pairs;
    if (encoded.isEmpty())
        return pairs;
    for (const QByteArray &piece : encoded.split('&')) {
        if (piece.isEmpty())
            continue;
        // "a" gives an empty value, just like "a=", and "a=b=c" gives "b=c". Params can therefore
        // tell an empty parameter from one that was not sent.
        const qsizetype eq = piece.indexOf('=');
        if (eq < 0)
            pairs.append({decodeComponent(piece), QString()});
        else
            pairs.append({decodeComponent(piece.left(eq)), decodeComponent(piece.mid(eq + 1))});
    }
    return pairs;
}

bool Params::has(const QString &name) const
{
    return value(name).has_value();
}

std::optional<QString> Params::value(const QString &name) const
{
    for (const Pair &p : m_pairs) {
        if (p.first == name)
            return p.second;
    }
    return std::nullopt;
}

QString Params::valueOr(const QString &name, const QString &fallback) const
{
    return value(name).value_or(fallback);
}

// The bracket form wins: "id[]=1&id[]=2&id=3" gives 1 and 2. Its values are taken as sent, without
// splitting or trimming. The plain form uses the first "id" only, so "id=1, 2,,3" gives 1, 2 and
// 3.
QStringList Params::list(const QString &name) const
{
    QStringList values;
    const QString listName = name + u"[]"_s;
    for (const Pair &p : m_pairs) {
        if (p.first == listName)
            values.append(p.second);
    }
    if (!values.isEmpty())
        return values;
    if (const auto plain = value(name)) {
        for (const QString &part : plain->split(u',', Qt::SkipEmptyParts)) {
            const QString trimmed = part.trimmed();
            if (!trimmed.isEmpty())
                values.append(trimmed);
        }
    }
    return values;
}

bool wantsRussian(const Params &params, const QString &name)
{
    return params.valueOr(name).trimmed().toLower() == u"ru";
}

// Text beyond the 64-bit range fails the conversion and gives nullopt too. Blanks around the
// number are accepted.
std::optional<qint64> readId(const QString &text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok || v < 0)
        return std::nullopt;
    return v;
}

Reply Reply::json(const QJsonObject &document)
{
    Reply r;
    r.body = QJsonDocument(document).toJson(QJsonDocument::Compact);
    return r;
}

Reply Reply::png(const QByteArray &bytes)
{
    Reply r;
    r.contentType = "image/png";
    r.body = bytes;
    // The same address and seed always draw the same picture.
    r.cacheControl = "public, max-age=604800";
    // HTTP entity tags are written in double quotes, so the quotes are part of the stored value.
    // The tag comes from the bytes, so a changed picture gets a new one.
    r.etag = '"' + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16) + '"';
    return r;
}

Reply Reply::text(int status, const QByteArray &contentType, const QByteArray &body)
{
    Reply r;
    r.status = status;
    r.contentType = contentType;
    r.body = body;
    return r;
}

// Without countTotal the envelope has no meta member at all.
QJsonObject okEnvelope(const QJsonValue &data, std::optional<std::pair<qint64, qint64>> countTotal)
{
    QJsonObject envelope{{u"status"_s, u"ok"_s}, {u"data"_s, data}};
    if (countTotal) {
        envelope.insert(u"meta"_s, QJsonObject{{u"count"_s, countTotal->first},
                                                {u"total"_s, countTotal->second}});
    }
    return envelope;
}

// Counts array elements or object members, and 0 for a scalar or null. An array of three gives
// count 3 and total 3, so a caller returning one page of a longer list has to pass its own total.
QJsonObject okEnvelope(const QJsonValue &data)
{
    qint64 count = 0;
    if (data.isArray())
        count = data.toArray().size();
    else if (data.isObject())
        count = data.toObject().size();
    return okEnvelope(data, std::pair<qint64, qint64>{count, count});
}

// The field and value members are present even when they are null.
QJsonObject errorEnvelope(int code, const QString &message, const QJsonValue &field, const QJsonValue &value)
{
    return QJsonObject{{u"status"_s, u"error"_s},
                       {u"error"_s, QJsonObject{{u"code"_s, code},
                                                {u"message"_s, message},
                                                {u"field"_s, field},
                                                {u"value"_s, value}}}};
}

namespace errors {

// The field name is upper-cased for the message but sent back unchanged: "account_id" gives
// "ACCOUNT_ID_NOT_SPECIFIED".
QJsonObject notSpecified(const QString &field)
{
    return errorEnvelope(402, field.toUpper() + u"_NOT_SPECIFIED"_s, field);
}

QJsonObject invalid(const QString &field, const QString &value)
{
    return errorEnvelope(407, u"INVALID_"_s + field.toUpper(), field, value);
}

QJsonObject methodNotFound(const QString &path)
{
    return errorEnvelope(404, u"METHOD_NOT_FOUND"_s, QJsonValue::Null, path);
}

QJsonObject requestLimitExceeded()
{
    return errorEnvelope(407, u"REQUEST_LIMIT_EXCEEDED"_s, u"application_id"_s);
}

QJsonObject searchNotSpecified()
{
    return errorEnvelope(402, u"SEARCH_NOT_SPECIFIED"_s, u"search"_s);
}

QJsonObject notEnoughSearchLength()
{
    return errorEnvelope(407, u"NOT_ENOUGH_SEARCH_LENGTH"_s, u"search"_s);
}

} // namespace errors

FieldFilter::FieldFilter(const QString &spec)
{
    for (const QString &part : spec.split(u',', Qt::SkipEmptyParts)) {
        QString name = part.trimmed();
        if (name.isEmpty())
            continue;
        const bool exclude = name.startsWith(u'-');
        if (exclude)
            name = name.mid(1).trimmed();
        const QStringList path = name.split(u'.', Qt::SkipEmptyParts);
        // A lone "-" or "." leaves no path segments. It must be skipped, because copyPath and
        // removePath read the first segment unchecked.
        if (path.isEmpty())
            continue;
        (exclude ? m_exclude : m_include).append(path);
    }
}

// Exclusions run last and so win over inclusions: "a, b, -b.c" keeps a, and b without c. With
// exclusions alone the whole record is the starting point.
QJsonObject FieldFilter::apply(const QJsonObject &record) const
{
    QJsonObject result;
    if (m_include.isEmpty()) {
        result = record;
    } else {
        for (const QStringList &path : m_include)
            copyPath(record, result, path);
    }
    for (const QStringList &path : m_exclude)
        result = removePath(result, path);
    return result;
}

QString foldText(const QString &text)
{
    // Decomposing splits a letter from its accent, so that the loop can drop the mark: "É" ends as
    // "e" and the Russian "й" as "и". Both sides of a comparison have to be folded for a match.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const auto category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing)
            continue;
        out.append(c);
    }
    return out.toCaseFolded();
}

} // namespace demo
