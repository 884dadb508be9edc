#include "FeedDates.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

QDateTime at(QDate date, QTime time, int offsetSeconds)
{
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetSeconds);
}

QDateTime parseIso(QStringView text)
{
    // One per thread: feeds are read on pool threads.
    static thread_local const QRegularExpression iso(
        uR"(^(\d{4})-(\d{2})-(\d{2})(?:[Tt ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?)?)"
        uR"(\s*(?:([Zz])|([+-])(\d{2})(?::?(\d{2}))?)?$)"_s);
    const QRegularExpressionMatch m = iso.match(text.toString());
    if (!m.hasMatch())
        return {};
    const QDate date(m.capturedView(1).toInt(), m.capturedView(2).toInt(), m.capturedView(3).toInt());
    int ms = 0;
    if (m.hasCaptured(7))
        ms = m.capturedView(7).left(3).toString().leftJustified(3, u'0').toInt();
    const QTime time = m.hasCaptured(4)
        ? QTime(m.capturedView(4).toInt(), m.capturedView(5).toInt(),
                m.hasCaptured(6) ? m.capturedView(6).toInt() : 0, ms)
        : QTime(0, 0);
    int offset = 0;
    if (m.hasCaptured(9)) {
        offset = m.capturedView(10).toInt() * 3600 + m.capturedView(11).toInt() * 60;
        if (m.capturedView(9) == u"-")
            offset = -offset;
    }
    return at(date, time, offset);
}

int monthNumber(QStringView word)
{
    static const char16_t *const names[] = {u"jan", u"feb", u"mar", u"apr", u"may", u"jun",
                                            u"jul", u"aug", u"sep", u"oct", u"nov", u"dec"};
    static const char16_t *const full[] = {u"january", u"february", u"march",     u"april",
                                           u"may",     u"june",     u"july",      u"august",
                                           u"september", u"october", u"november", u"december"};
    if (word.endsWith(u'.'))
        word.chop(1);
    for (int i = 0; i < 12; ++i) {
        const QStringView name(full[i]);
        if (word.size() >= 3 && word.size() <= name.size()
            && name.startsWith(word, Qt::CaseInsensitive)
            && word.startsWith(QStringView(names[i]), Qt::CaseInsensitive))
            return i + 1;
    }
    return 0;
}

// Seconds ahead of UTC of a named zone; nullopt when the word names none.
std::optional<int> namedZone(QStringView word)
{
    struct Zone
    {
        const char16_t *name;
        int hours;
    };
    static const Zone zones[] = {{u"UT", 0},   {u"UTC", 0},  {u"GMT", 0},  {u"Z", 0},
                                 {u"EST", -5}, {u"EDT", -4}, {u"CST", -6}, {u"CDT", -5},
                                 {u"MST", -7}, {u"MDT", -6}, {u"PST", -8}, {u"PDT", -7}};
    for (const Zone &z : zones) {
        if (word.compare(QStringView(z.name), Qt::CaseInsensitive) == 0)
            return z.hours * 3600;
    }
    if (word.size() == 1 && word.at(0).isLetter() && word.at(0).toLatin1() != 0) {
        // The military letters: A–I and K–M are 1 to 12 hours behind, N–Y 1 to 12 ahead.
        const char c = word.at(0).toUpper().toLatin1();
        if (c >= 'A' && c <= 'I')
            return -(c - 'A' + 1) * 3600;
        if (c >= 'K' && c <= 'M')
            return -(c - 'K' + 10) * 3600;
        if (c >= 'N' && c <= 'Y')
            return (c - 'N' + 1) * 3600;
    }
    return std::nullopt;
}

// "+0100", "-05:00", "+01": seconds ahead of UTC.
std::optional<int> numericZone(QStringView word)
{
    if (word.size() < 3 || (word.at(0) != u'+' && word.at(0) != u'-'))
        return std::nullopt;
    QString digits = word.mid(1).toString();
    digits.remove(u':');
    if (digits.size() != 2 && digits.size() != 4)
        return std::nullopt;
    bool ok = false;
    const int value = digits.toInt(&ok);
    if (!ok)
        return std::nullopt;
    const int seconds = digits.size() == 2 ? value * 3600 : (value / 100) * 3600 + (value % 100) * 60;
    return word.at(0) == u'-' ? -seconds : seconds;
}

QDateTime parseRfc822(QStringView text)
{
    // A trailing comment goes; commas part words like blanks.
    QString clean = text.toString();
    const qsizetype comment = clean.indexOf(u'(');
    if (comment > 0)
        clean.truncate(comment);
    clean.replace(u',', u' ');
    const QStringList words = clean.split(u' ', Qt::SkipEmptyParts);

    int day = 0, month = 0, year = -1;
    QTime time(0, 0);
    bool sawTime = false;
    int offset = 0;
    for (const QString &w : words) {
        const QStringView word(w);
        if (word.contains(u':') && !sawTime && word.at(0).isDigit()) {
            const QStringList parts = w.split(u':');
            bool ok = parts.size() <= 3;
            int fields[3] = {0, 0, 0};
            for (qsizetype p = 0; ok && p < parts.size(); ++p)
                fields[p] = parts.at(p).toInt(&ok);
            time = ok ? QTime(fields[0], fields[1], fields[2]) : QTime();
            sawTime = true;
            if (!time.isValid())
                return {};
        } else if (word.at(0).isDigit()) {
            bool ok = false;
            const int n = w.toInt(&ok);
            if (!ok)
                return {};
            if (day == 0 && word.size() <= 2) {
                day = n; // also after the month: "Dec 18 2025"
            } else if (month != 0 && year < 0) {
                year = n;
                if (word.size() <= 2)
                    year += n < 50 ? 2000 : 1900;
                else if (word.size() == 3)
                    year += 1900;
            } else {
                return {};
            }
        } else if (const auto zone = numericZone(word)) {
            offset = *zone;
        } else if (int m = monthNumber(word); m != 0 && month == 0) {
            month = m;
        } else if (const auto zone = namedZone(word); zone && sawTime) {
            offset = *zone;
        } else if (sawTime) {
            // An unknown zone name after the time: the time is taken as UTC.
            offset = 0;
        }
        // Anything else before the date (a weekday) is ignored.
    }
    if (day == 0 || month == 0 || year < 0)
        return {};
    return at(QDate(year, month, day), time, offset);
}

} // namespace

namespace FeedDates {

QDateTime parse(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return {};
    if (text.at(0).isDigit() && text.size() >= 10 && text.at(4) == u'-') {
        QDateTime iso = parseIso(text);
        if (iso.isValid())
            return iso;
    }
    return parseRfc822(text);
}

} // namespace FeedDates
