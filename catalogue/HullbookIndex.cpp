/*
 * Flattens the catalogue's JSON records into compact entries once, then answers filter and sort
 * requests with row numbers, which are positions in the list last given to rebuild(). A filter
 * turns its options into parsed conditions before it walks the entries. A sort takes its sequence
 * from a per-key order and rank table, built on the first request for that key and dropped by the
 * next rebuild. Those tables are filled from const methods, so simultaneous calls from several
 * threads would need a lock around them. Row numbers obtained before a rebuild must not be used
 * after it.
 */
#include "HullbookIndex.h"

#include "json/Json.h"

#include <QJsonValue>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// NaN equals nothing, itself included, so a missing number fails any equality condition. Ordering
// needs explicit isnan checks, because a plain less-than on NaN would break the sort's ordering
// rules.
constexpr double Missing = std::numeric_limits<double>::quiet_NaN();

// A boolean becomes 1 or 0 so that it can be compared with a number parsed from an option. A
// number held as text is not parsed and counts as missing.
double numberOf(const QJsonValue &v)
{
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    if (v.isDouble())
        return v.toDouble();
    return Missing;
}

int keyIndex(HullbookIndex::SortKey key) { return int(key); }

} // namespace

// `key` may be null when only the validity of the text matters; it is left untouched when the
// answer is false.
bool HullbookIndex::sortKeyFor(const QString &data, SortKey *key)
{
    static const QHash<QString, SortKey> keys{{u"numeric"_s, SortKey::Numeric},
                                              {u"name"_s, SortKey::Name},
                                              {u"nation"_s, SortKey::Nation},
                                              {u"type"_s, SortKey::Type},
                                              {u"tier"_s, SortKey::Tier}};
    const auto it = keys.constFind(data);
    if (it == keys.constEnd())
        return false;
    if (key)
        *key = *it;
    return true;
}

void HullbookIndex::rebuild(const QList<QJsonObject> &records)
{
    m_records = records;
    m_entries.clear();
    m_entries.reserve(size_t(records.size()));
    m_codes.clear();
    // Emptied even if the new list is as long as the old one: the getters detect a stale table
    // only by its size.
    for (auto &r : m_ranks)
        r.clear();
    for (auto &o : m_orders)
        o.clear();

    // Numbers codes in order of first appearance, with nations and types sharing one table: the
    // texts a, b, a give 0, 1, 0. Equal texts thus compare as equal integers, but the numbers say
    // nothing about alphabetical order.
    auto codeOf = [this](const QJsonValue &v) {
        if (!v.isString())
            return -1;
        const QString text = v.toString();
        auto it = m_codes.constFind(text);
        if (it == m_codes.constEnd())
            it = m_codes.insert(text, int(m_codes.size()));
        return *it;
    };
    for (const QJsonObject &r : records) {
        const QJsonValue name = r.value(u"name"_s);
        m_entries.push_back(Entry{numberOf(r.value(u"tank_id"_s)), numberOf(r.value(u"tier"_s)),
                                  numberOf(r.value(u"is_premium"_s)),
                                  codeOf(r.value(u"nation"_s)), codeOf(r.value(u"type"_s)),
                                  name.isString() ? TextFold::fold(name.toString()) : QString(),
                                  name.isString()});
    }
}

// Each chosen value becomes its own condition, even within one member. Tiers 8 and 9 together
// therefore match no record under AND, and the records of either tier under OR.
QList<qsizetype> HullbookIndex::filter(const QMap<QString, QStringList> &searchOptions,
                                       bool matchAll) const
{
    std::vector<Condition> conditions;
    for (auto it = searchOptions.constBegin(); it != searchOptions.constEnd(); ++it) {
        const QString &member = it.key();
        for (const QString &value : it.value()) {
            Condition c{Condition::Name, 0, -1, QString()};
            if (member == u"tier"_s || member == u"is_premium"_s) {
                c.kind = member == u"tier"_s ? Condition::Tier : Condition::Premium;
                bool ok = false;
                c.number = value.toDouble(&ok);
                if (!ok)
                    c.number = Missing; // matches nothing
            } else if (member == u"type"_s || member == u"nation"_s) {
                c.kind = member == u"type"_s ? Condition::Type : Condition::Nation;
                // The fallback is -2 because -1 marks a record without the text; using -1 here
                // would make an unknown code match those records.
                c.code = m_codes.value(value, -2); // a code no record has matches nothing
            } else if (member == u"name"_s) {
                c.kind = Condition::Name;
                // Folded by the same function as the entry names, so both sides of the search
                // compare alike. An empty needle is contained in every name and so holds for each
                // record that has one.
                c.needle = TextFold::fold(value);
            } else {
                continue;
            }
            conditions.push_back(std::move(c));
        }
    }

    QList<qsizetype> rows;
    rows.reserve(size());
    const qsizetype n = size();
    // Needed for OR: passes() answers false when it has no condition to meet, which would empty
    // the list.
    if (conditions.empty()) {
        for (qsizetype i = 0; i < n; ++i)
            rows.append(i);
        return rows;
    }
    for (qsizetype i = 0; i < n; ++i) {
        if (passes(m_entries[size_t(i)], conditions, matchAll))
            rows.append(i);
    }
    return rows;
}

bool HullbookIndex::passes(const Entry &e, const std::vector<Condition> &conditions,
                           bool matchAll) const
{
    for (const Condition &c : conditions) {
        bool holds = false;
        switch (c.kind) {
        case Condition::Tier:
            holds = e.tier == c.number; // NaN never equals
            break;
        case Condition::Premium:
            holds = e.premium == c.number;
            break;
        case Condition::Type:
            holds = e.type == c.code;
            break;
        case Condition::Nation:
            holds = e.nation == c.code;
            break;
        case Condition::Name:
            holds = e.hasName && e.name.contains(c.needle);
            break;
        }
        // Under AND, results true then false stop at the second with false; under OR, false then
        // true stop there with true.
        if (holds != matchAll)
            return holds; // OR: the first that holds; AND: the first that fails
    }
    // Reaching the end means nothing failed under AND, or nothing held under OR.
    return matchAll;
}

// Fills both tables of one key. For tiers 8, 10, missing, 8 the order is rows 1, 0, 3, 2 and the
// ranks by row are 1, 0, INT_MAX, 1.
void HullbookIndex::buildOrder(SortKey key) const
{
    const size_t n = m_entries.size();
    std::vector<qsizetype> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = qsizetype(i);
    std::vector<int> rank(n, INT_MAX);

    if (key == SortKey::Numeric || key == SortKey::Tier) {
        const bool descending = key == SortKey::Tier;
        auto value = [&](qsizetype i) {
            const Entry &e = m_entries[size_t(i)];
            return key == SortKey::Tier ? e.tier : e.tankId;
        };
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            const double x = value(a), y = value(b);
            // True only when the first is present and the second missing, so two missing values
            // count as equal and keep their list order.
            if (std::isnan(x) || std::isnan(y))
                return !std::isnan(x) && std::isnan(y); // missing last
            return descending ? y < x : x < y;
        });
        int r = -1;
        double previous = Missing;
        for (qsizetype i : order) {
            const double v = value(i);
            // Missing values sit at the end, so all remaining rows keep INT_MAX.
            if (std::isnan(v))
                break;
            if (r < 0 || v != previous)
                ++r;
            previous = v;
            rank[size_t(i)] = r;
        }
    } else {
        // Texts come from the records because an entry holds only code numbers for nation and
        // type, and its name has lost the diacritics that still count in this order.
        const QString member = key == SortKey::Name     ? u"name"_s
                               : key == SortKey::Nation ? u"nation"_s
                                                        : u"type"_s;
        std::vector<QString> texts(n);
        std::vector<bool> present(n);
        for (size_t i = 0; i < n; ++i) {
            const QJsonValue v = m_records.at(qsizetype(i)).value(member);
            present[i] = v.isString();
            if (present[i])
                texts[i] = v.toString().toCaseFolded();
        }
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            if (!present[size_t(a)] || !present[size_t(b)])
                return present[size_t(a)] && !present[size_t(b)];
            return QString::compare(texts[size_t(a)], texts[size_t(b)], Qt::CaseSensitive) < 0;
        });
        int r = -1;
        const QString *previous = nullptr;
        for (qsizetype i : order) {
            if (!present[size_t(i)])
                break;
            if (!previous || *previous != texts[size_t(i)])
                ++r;
            previous = &texts[size_t(i)];
            rank[size_t(i)] = r;
        }
    }
    m_orders[size_t(keyIndex(key))] = std::move(order);
    m_ranks[size_t(keyIndex(key))] = std::move(rank);
}

const std::vector<int> &HullbookIndex::ranks(SortKey key) const
{
    auto &r = m_ranks[size_t(keyIndex(key))];
    if (r.size() != m_entries.size())
        buildOrder(key);
    return r;
}

const std::vector<qsizetype> &HullbookIndex::order(SortKey key) const
{
    // The reference stays valid across the build, which assigns into this same array slot.
    auto &o = m_orders[size_t(keyIndex(key))];
    if (o.size() != m_entries.size())
        buildOrder(key);
    return o;
}

// The rows must be distinct and lie within the current entries: they index the tables directly,
// and a full-length sorted list is taken to be the whole catalogue.
void HullbookIndex::sort(QList<qsizetype> &rows, SortKey key) const
{
    if (rows.isEmpty() || m_entries.empty())
        return;
    // Rows still in list order (as the filter leaves them): the ordered whole
    // list, narrowed to those rows, is the stable sort, without sorting.
    if (std::is_sorted(rows.cbegin(), rows.cend())) {
        const auto &all = order(key);
        if (rows.size() == qsizetype(all.size())) {
            rows = QList<qsizetype>(all.cbegin(), all.cend());
            return;
        }
        std::vector<char> wanted(m_entries.size(), 0);
        for (qsizetype i : rows)
            wanted[size_t(i)] = 1;
        // Overwrites the rows in place. Rows 0, 2, 3 with the whole order 1, 0, 3, 2 become 0, 3,
        // 2.
        qsizetype k = 0;
        for (qsizetype i : all) {
            if (wanted[size_t(i)])
                rows[k++] = i;
        }
        return;
    }
    // Rows already arranged otherwise keep their present sequence among equal ranks, which the
    // whole-list order could not preserve.
    const auto &rank = ranks(key);
    std::stable_sort(rows.begin(), rows.end(),
                     [&](qsizetype a, qsizetype b) { return rank[size_t(a)] < rank[size_t(b)]; });
}
