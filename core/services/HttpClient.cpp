/*
 * Turns request parameters into the bytes of a query or form body and prepares text for messages.
 * orderedPairs flattens the sorted map into name and value texts; encodePairs encodes and joins
 * exactly those, so both agree on order and content. The other helpers each work on their
 * arguments alone and share no state.
 */
#include "services/HttpClient.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The decimal text of a parameter value: integers without fraction, other
// numbers in shortest form, booleans as "1"/"0", everything else as its text.
QString parameterText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        // QVariant's own text for a bool would be "true" or "false", hence the explicit digits.
        return value.toBool() ? u"1"_s : u"0"_s;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QString::number(value.toULongLong());
    case QMetaType::Float:
    case QMetaType::Double: {
        const double d = value.toDouble();
        // 3.0 gives "3" and 2.5 gives "2.5". The bound keeps the cast within qint64 and below
        // 2^53, up to which a double holds whole numbers exactly.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    default:
        return value.toString();
    }
}

bool isList(const QVariant &value)
{
    return value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList;
}

} // namespace

namespace HttpEncoding {

QByteArray percentEncode(const QString &text)
{
    // QByteArray::toPercentEncoding leaves exactly the unreserved set
    // (A–Z a–z 0–9 - . _ ~) alone and writes upper-case hex digits.
    return text.toUtf8().toPercentEncoding();
}

QList<std::pair<QString, QString>> orderedPairs(const RequestParams &params)
{
    QList<std::pair<QString, QString>> pairs;
    pairs.reserve(params.size());
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        // A list "ids" of 7 and 9 gives ("ids[]", "7") and ("ids[]", "9"). An empty list gives no
        // pair, so its name is not sent at all.
        if (isList(it.value())) {
            const QString listName = it.key() + u"[]"_s;
            const QVariantList elements = it.value().toList();
            for (const QVariant &element : elements)
                pairs.append({listName, parameterText(element)});
        } else {
            pairs.append({it.key(), parameterText(it.value())});
        }
    }
    return pairs;
}

QByteArray encodePairs(const RequestParams &params)
{
    QByteArray out;
    const auto pairs = orderedPairs(params);
    for (const auto &[name, value] : pairs) {
        if (!out.isEmpty())
            out += '&';
        out += percentEncode(name);
        out += '=';
        out += percentEncode(value);
    }
    return out;
}

bool isJsonContentType(const QByteArray &contentType)
{
    // "Application/JSON; charset=utf-8" is cut and lowered to "application/json". An empty header
    // gives an empty type, which matches nothing.
    const QByteArray mediaType = contentType.split(';').value(0).trimmed().toLower();
    return mediaType == "application/json" || mediaType == "text/json"
        || mediaType == "text/javascript";
}

QString redact(QString text, const QStringList &secrets)
{
    for (const QString &secret : secrets) {
        // Replacing an empty string would insert the marker around every character.
        if (secret.isEmpty())
            continue;
        text.replace(secret, u"<redacted>"_s, Qt::CaseInsensitive);
        // The same secret as it appears inside an encoded address.
        const QString encoded = QString::fromLatin1(percentEncode(secret));
        // A secret of unreserved characters encodes to itself and was already replaced above.
        if (encoded != secret)
            text.replace(encoded, u"<redacted>"_s, Qt::CaseInsensitive);
    }
    return text;
}

QString excerpt(const QString &text, qsizetype maxChars)
{
    // With a limit of 3, "a", a line break and "bcd" become "a?b…", so a shortened result is one
    // character longer than the limit.
    QString out = text.left(maxChars);
    for (QChar &c : out) {
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    if (text.size() > maxChars)
        out += u'…';
    return out;
}

QString timedOutMessage(const QUrl &url)
{
    // The query, user info and fragment are dropped so that keys carried there do not reach the
    // message.
    return u"No answer from %1 in time"_s.arg(
        url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment));
}

} // namespace HttpEncoding
