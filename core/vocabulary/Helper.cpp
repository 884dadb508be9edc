/*
 * Turns codes, dates, addresses and frames into what screens show, keeping no state between calls.
 * Code lookups read the Vocabulary tables: getNation and getTierImage hand unknown input back,
 * while rankToImage gives an empty string. customString and separateStringOnCap both finish in
 * capitalized, and the JSON form of getPrettyDate ends in the double form, so the casing and date
 * rules each sit in one place.
 */
#include "vocabulary/Helper.h"

#include "services/Localizer.h"
#include "services/Log.h"
#include "ui/Pictures.h"
#include "vocabulary/Vocabulary.h"
#include "json/Json.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace Helper {

QString getNation(const QString &code)
{
    const Vocabulary::Nation *nation = Vocabulary::nation(code);
    return nation ? nation->flagCode : code;
}

QString getTierImage(const QString &tier)
{
    for (const Vocabulary::Tier &t : Vocabulary::tiers()) {
        if (QString::number(t.tier) == tier)
            return t.image;
    }
    return tier;
}

QString rankToImage(const QString &role)
{
    for (const Vocabulary::ClanRole &r : Vocabulary::clanRoles()) {
        if (r.role == role)
            return r.icon;
    }
    return {};
}

QString getPrettyDate(const QJsonValue &seconds)
{
    if (seconds.isString())
        return getPrettyDate(seconds.toString().trimmed().toDouble());
    return getPrettyDate(Json::number(seconds, 0));
}

QString getPrettyDate(double seconds)
{
    // Beyond what a date can hold: read as the epoch.
    constexpr double Limit = 1e14;
    // Must come before the cast below, which is undefined for NaN, infinity or a double outside
    // qint64; 1e14 seconds is 1e17 milliseconds, which fits.
    if (!std::isfinite(seconds) || std::abs(seconds) > Limit)
        seconds = 0;
    const qint64 msecs = qint64(std::floor(seconds * 1000.0));
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime).toString(u"dd.MM.yyyy"_s);
}

QString separateStringOnCap(const QString &text)
{
    // Splits only where a lower-case letter meets an upper-case one, so "AT-SPG" gets no space and
    // leaves capitalized as "At-spg".
    static const QRegularExpression camel(u"([a-z])([A-Z])"_s);
    QString spaced = text;
    spaced.replace(camel, u"\\1 \\2"_s);
    return capitalized(spaced);
}

QString customString(const QString &text, const Localizer &localizer, bool fromServer)
{
    QString localized =
        fromServer ? localizer.localizedServerWord(text) : localizer.localizedText(text);
    // Has to precede capitalized, which starts words only at white space: "combat_officer" gives
    // "Combat Officer", not "Combat_officer".
    localized.replace(u'_', u' ');
    return capitalized(localized);
}

QString getDigitsFromString(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        // ASCII digits only, where QChar::isDigit would also take other scripts; "1 234,5" gives
        // "12345".
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

bool isImagePath(const QJsonValue &value)
{
    if (value.isUndefined())
        return true;
    if (value.isNull()) {
        qCInfo(lcCore).noquote() << u"string '<null>'"_s;
        return false;
    }
    const QString text = Json::text(value);
    // The match is case-sensitive and may fall anywhere in the text: "a.png?v=2" passes, "a.PNG"
    // does not.
    for (const QString &extension : {u".jpeg"_s, u".png"_s, u".gif"_s, u".jpg"_s}) {
        if (text.contains(extension))
            return true;
    }
    return false;
}

QString checkImageExists(const QString &pathOrAddress)
{
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole text; a trailing slash
    // leaves an empty name.
    const QString name = pathOrAddress.mid(pathOrAddress.lastIndexOf(u'/') + 1);
    if (name.isEmpty())
        return {};
    for (const QString &type : {u".png"_s, u".jpg"_s}) {
        if (Pictures::isBundled(name + type))
            return name + type;
    }
    return {};
}

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.isRelative() && (scheme == u"http"_s || scheme == u"https"_s)
           && !url.host().isEmpty();
}

QString capitalized(const QString &text)
{
    QString result;
    result.reserve(text.size());
    bool wordStart = true;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            result.append(c);
            wordStart = true;
            ++i;
            continue;
        }
        // A surrogate pair is taken as one character, so that the case change sees the whole code
        // point and never half of it.
        const qsizetype length =
            c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QString character = text.mid(i, length);
        result.append(wordStart ? character.toUpper() : character.toLower());
        wordStart = false;
        i += length;
    }
    return result;
}

QRectF moveFrameLeft(const QRectF &r, int n)
{
    return r.translated(n, 0);
}

QRectF moveFrameRight(const QRectF &r, int n)
{
    return r.translated(-n, 0);
}

QRectF cutFrameLeft(const QRectF &r, int n)
{
    // The right edge stays put: x 10, width 100 and n 20 give x 30, width 80, still ending at 110.
    return QRectF(r.x() + n, r.y(), r.width() - n, r.height());
}

QRectF moveFrameDown(const QRectF &r, int n)
{
    return r.translated(0, -n);
}

} // namespace Helper
