/*
 * Reads loosely typed JSON without failing: a value of an unexpected kind becomes an empty text,
 * the caller's fallback or Undefined. Conversions to integers share one range check before any
 * cast, and path lookup goes step by step through objects and arrays, handing array steps to the
 * index lookup. Parsing and serializing also take lone scalars, by wrapping them in a one-element
 * array. The text folding at the end prepares strings for searches that ignore case and accents.
 */
#include "json/Json.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// 2^63 as a double: the first value a qint64 can no longer hold.
constexpr double Int64Limit = 9223372036854775808.0;

// The range is half open because -2^63 fits a qint64 while 2^63 does not. Casting a double outside
// it, or a NaN, to qint64 is undefined behaviour, so callers test here before they cast.
bool fitsInt64(double d)
{
    return std::isfinite(d) && d >= -Int64Limit && d < Int64Limit;
}

bool isIntegral(double d)
{
    return fitsInt64(d) && std::trunc(d) == d;
}

// A number held exactly as an integer (JSON integers decode that way).
bool holdsInteger(const QJsonValue &v)
{
    return v.isDouble() && v.toVariant().typeId() == QMetaType::LongLong;
}

std::optional<double> parseNumber(const QString &text)
{
    // The whole trimmed text must be a number: " 3.5 " gives 3.5, while "12abc" and "" give
    // nullopt.
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return d;
}

} // namespace

namespace Json {

QString text(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Bool:
        return v.toBool() ? u"1"_s : u"0"_s;
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double: {
        // Integers skip the double path, which would lose digits above 2^53: 9007199254740993
        // keeps its last digit.
        if (holdsInteger(v))
            return QString::number(v.toInteger());
        const double d = v.toDouble();
        // A double without a fraction prints like an integer, so 3.0 gives "3"; one too large for
        // qint64, such as 1e20, falls through to the shortest form.
        if (isIntegral(d))
            return QString::number(qint64(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    default:
        return {};
    }
}

qint64 integer(const QJsonValue &v, qint64 fallback)
{
    switch (v.type()) {
    case QJsonValue::Bool:
        return v.toBool() ? 1 : 0;
    case QJsonValue::Double: {
        if (holdsInteger(v))
            return v.toInteger();
        // Truncation comes before the range check, so -2.7 gives -2; an out-of-range number gives
        // the fallback, not a clamped value.
        const double d = std::trunc(v.toDouble());
        return fitsInt64(d) ? qint64(d) : fallback;
    }
    case QJsonValue::String: {
        const QString s = v.toString().trimmed();
        bool ok = false;
        // The exact integer reading is tried first so that long digit strings don't pass through a
        // double. "42.9" fails it and reaches 42 by way of parseNumber; "1e30" parses but doesn't
        // fit, so it gives the fallback.
        const qint64 i = s.toLongLong(&ok);
        if (ok)
            return i;
        if (const auto d = parseNumber(s)) {
            const double t = std::trunc(*d);
            return fitsInt64(t) ? qint64(t) : fallback;
        }
        return fallback;
    }
    default:
        return fallback;
    }
}

double number(const QJsonValue &v, double fallback)
{
    switch (v.type()) {
    case QJsonValue::Bool:
        return v.toBool() ? 1 : 0;
    case QJsonValue::Double:
        return v.toDouble();
    case QJsonValue::String:
        return parseNumber(v.toString()).value_or(fallback);
    default:
        return fallback;
    }
}

QJsonValue at(const QJsonValue &v, std::initializer_list<QString> path)
{
    // An empty path returns v itself. A null on the last step comes back as Null, but a further
    // step into it gives Undefined.
    QJsonValue current = v;
    for (const QString &step : path) {
        if (current.isObject()) {
            current = current.toObject().value(step);
        } else if (current.isArray()) {
            // Path steps arrive as text, so "2" is a key in an object and an index in an array.
            bool ok = false;
            const qsizetype index = step.toLongLong(&ok);
            if (!ok)
                return QJsonValue(QJsonValue::Undefined);
            current = atIndex(current, index);
        } else {
            return QJsonValue(QJsonValue::Undefined);
        }
        if (current.isUndefined())
            return current;
    }
    return current;
}

QJsonValue atIndex(const QJsonValue &v, qsizetype index)
{
    if (!v.isArray())
        return QJsonValue(QJsonValue::Undefined);
    const QJsonArray array = v.toArray();
    if (index < 0 || index >= array.size())
        return QJsonValue(QJsonValue::Undefined);
    return array.at(index);
}

QJsonValue parse(const QByteArray &bytes, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error == QJsonParseError::NoError) {
        if (error)
            error->clear();
        if (doc.isObject())
            return doc.object();
        if (doc.isArray())
            return doc.array();
        return QJsonValue(QJsonValue::Null);
    }
    // A lone scalar ("42", "\"x\"", "null") is a valid document too: read it
    // as the only element of an array.
    const QByteArray trimmed = bytes.trimmed();
    // Text that opens with a brace or bracket has already failed as a document, so wrapping is not
    // tried.
    if (!trimmed.isEmpty() && trimmed.front() != '{' && trimmed.front() != '[') {
        QJsonParseError scalarError;
        const QJsonDocument wrapped = QJsonDocument::fromJson("[" + trimmed + "]", &scalarError);
        // The size check rejects lists without brackets: 1,2 would wrap to a valid array of two
        // elements.
        if (scalarError.error == QJsonParseError::NoError && wrapped.array().size() == 1) {
            if (error)
                error->clear();
            return wrapped.array().at(0);
        }
    }
    // Reports the error of the first parse, not that of the wrapped attempt.
    if (error)
        *error = parseError.errorString();
    return QJsonValue(QJsonValue::Undefined);
}

QByteArray serialize(const QJsonValue &v)
{
    if (v.isObject())
        return QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
    if (v.isArray())
        return QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
    // Undefined gives no bytes at all, which keeps it apart from null, written as "null".
    if (v.isUndefined())
        return {};
    // A scalar is written as an array and loses its brackets again: [42] has 4 bytes, and the
    // middle 2 are kept.
    QByteArray wrapped = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace Json

namespace TextFold {

QString fold(const QString &text)
{
    // Decomposition splits "é" into "e" and a combining accent, so dropping marks leaves the bare
    // letter and "É" ends as "e".
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString stripped;
    stripped.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const QChar c = decomposed.at(i);
        // Marks outside the basic plane take two code units and must be classified as one code
        // point, since neither half counts as a mark alone. An unpaired surrogate falls through
        // and is kept.
        if (c.isHighSurrogate() && i + 1 < decomposed.size() &&
            decomposed.at(i + 1).isLowSurrogate()) {
            const char32_t ucs4 = QChar::surrogateToUcs4(c, decomposed.at(i + 1));
            if (!QChar::isMark(ucs4)) {
                stripped.append(c);
                stripped.append(decomposed.at(i + 1));
            }
            ++i;
            continue;
        }
        if (!c.isMark())
            stripped.append(c);
    }
    return stripped.toCaseFolded();
}

bool containsFolded(const QString &haystackFolded, const QString &needle)
{
    // The haystack must already be folded; here just the needle is. A needle that folds to nothing
    // matches every haystack.
    return haystackFolded.contains(fold(needle));
}

} // namespace TextFold
