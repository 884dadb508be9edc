#include "BoardLink.h"

#include <QUrl>
#include <QUrlQuery>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Indexed like BoardEntryChoice::modules and used in both directions: changing or reordering
// letters makes links already shared fail or mean something else.
constexpr char16_t KindLetters[ModuleKindCount] = {u'g', u't', u'e', u'c', u'r'};

// A vehicle or module id: 1 to 18 decimal digits (it fits a 64-bit number).
bool isId(QStringView text)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Reads "59393.g1025.t2049.s2" as vehicle 59393, modules[0] 1025, modules[1] 2049 and shell 1.
std::optional<BoardEntryChoice> decodeEntry(const QString &text)
{
    const QStringList parts = text.split(u'.');
    BoardEntryChoice choice;
    if (!isId(parts.constFirst()))
        return std::nullopt;
    choice.tankId = parts.constFirst();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part.size() < 2)
            return std::nullopt;
        const QStringView value = QStringView(part).mid(1);
        const QChar letter = part.at(0);
        if (letter == u's') {
            if (value.size() != 1 || value.at(0) < u'1' || value.at(0) > u'3')
                return std::nullopt;
            choice.shell = value.at(0).unicode() - u'1';
            continue;
        }
        int kind = -1;
        for (int k = 0; k < ModuleKindCount; ++k) {
            if (letter == QChar(KindLetters[k]))
                kind = k;
        }
        // A second module of the same kind rejects the entry; a null id marks a kind not yet seen.
        if (kind < 0 || !isId(value) || !choice.modules[size_t(kind)].isNull())
            return std::nullopt;
        choice.modules[size_t(kind)] = value.toString();
    }
    return choice;
}

} // namespace

// The shell does not count: an entry with stock modules and its second shell chosen is still
// stock.
bool BoardEntryChoice::isStock() const
{
    for (const QString &id : modules) {
        if (!id.isNull())
            return false;
    }
    return true;
}

namespace BoardLink {

QString encode(const QList<BoardEntryChoice> &entries)
{
    QStringList query;
    for (const BoardEntryChoice &choice : entries) {
        QString entry = choice.tankId;
        for (int k = 0; k < ModuleKindCount; ++k) {
            if (!choice.modules[size_t(k)].isNull())
                entry += u'.' + QChar(KindLetters[k]) + choice.modules[size_t(k)];
        }
        if (choice.shell > 0)
            entry += u".s"_s + QString::number(choice.shell + 1);
        query.append(u"e="_s + entry);
    }
    return u"ironvale://board"_s + (query.isEmpty() ? QString() : u"?"_s + query.join(u'&'));
}

Decoded decode(const QString &link)
{
    Decoded result;
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(u"ironvale"_s, Qt::CaseInsensitive) != 0
        || url.host().compare(u"board"_s, Qt::CaseInsensitive) != 0
        || (!url.path().isEmpty() && url.path() != u"/"_s))
        return result;
    // Stays true even when no entry is readable, so a caller can tell a damaged board link from a
    // foreign address.
    result.isBoardLink = true;
    const QUrlQuery query(url);
    const QStringList values = query.allQueryItemValues(u"e"_s, QUrl::FullyDecoded);
    for (const QString &value : values) {
        const auto choice = decodeEntry(value);
        if (!choice) {
            const QString problem = u"An entry of the link could not be read."_s;
            if (!result.problems.contains(problem))
                result.problems.append(problem);
            continue;
        }
        // Tested after parsing, so unreadable entries do not use up any of the places.
        if (result.entries.size() == MaxEntries) {
            result.problems.append(u"The link holds more than four entries; the first four are shown."_s);
            break;
        }
        result.entries.append(*choice);
    }
    return result;
}

} // namespace BoardLink
