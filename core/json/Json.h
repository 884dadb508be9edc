#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <initializer_list>
#include <type_traits>

// Readings of decoded JSON shared by every screen. A missing member is
// QJsonValue::Undefined, JSON null is QJsonValue::Null; the two stay apart.
namespace Json {

// Decimal text: integers without fraction ("42"), other numbers in shortest
// form ("0.38"), booleans "1"/"0", strings as they are; null and missing give "".
QString text(const QJsonValue &v);
// Integer value: numbers truncated toward zero, numeric strings parsed, booleans
// 1/0; anything else `fallback`.
qint64 integer(const QJsonValue &v, qint64 fallback = 0);
// Number value: numbers as they are, numeric strings parsed, booleans 1/0;
// anything else `fallback`.
double number(const QJsonValue &v, double fallback = 0);

// Member path: at(v, "armor", "turret", "front"); Undefined when any step is missing
// or is not an object. An integer step indexes an array.
QJsonValue at(const QJsonValue &v, std::initializer_list<QString> path);

namespace detail {
inline QString pathStep(const QString &key)
{
    return key;
}
inline QString pathStep(QStringView key)
{
    return key.toString();
}
inline QString pathStep(QLatin1StringView key)
{
    return QString(key);
}
inline QString pathStep(const char16_t *key)
{
    return QString::fromUtf16(key);
}
inline QString pathStep(const char *key)
{
    return QString::fromUtf8(key);
}
template <typename T>
requires std::is_integral_v<T> QString pathStep(T index)
{
    return QString::number(index);
}
} // namespace detail

template <typename... Keys> QJsonValue at(const QJsonValue &v, const Keys &...keys)
{
    return at(v, {detail::pathStep(keys)...});
}
QJsonValue atIndex(const QJsonValue &v, qsizetype index);

inline bool isMissing(const QJsonValue &v)
{
    return v.isUndefined();
}
inline bool isNull(const QJsonValue &v)
{
    return v.isNull();
}
// Neither missing nor null.
inline bool isPresent(const QJsonValue &v)
{
    return !v.isUndefined() && !v.isNull();
}

// Parses a document; `error` gets the parser's text. Undefined on failure.
QJsonValue parse(const QByteArray &bytes, QString *error = nullptr);
QByteArray serialize(const QJsonValue &v); // compact

} // namespace Json

// Text comparison ignoring case and diacritics (NFD, marks removed, case folded).
namespace TextFold {
QString fold(const QString &text);
bool containsFolded(const QString &haystackFolded, const QString &needle);
} // namespace TextFold
