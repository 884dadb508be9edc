#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The members of the vehicle list that filtering, sorting and the name search
// read, taken out of the records once per loaded list so that a filter change
// or a keystroke does not walk JSON objects or fold names again.
class HullbookIndex
{
public:
    // The sort rows' keys, in the order of the sort column.
    enum class SortKey { Numeric, Name, Nation, Type, Tier };
    static constexpr int SortKeyCount = 5;
    // "numeric", "name", "nation", "type", "tier"; false for any other text.
    static bool sortKeyFor(const QString &data, SortKey *key);

    void rebuild(const QList<QJsonObject> &records);
    qsizetype size() const { return qsizetype(m_entries.size()); }

    // Rows of the records that pass, in list order. `searchOptions` maps a member
    // name ("is_premium", "type", "nation", "tier", or "name" for the search
    // text) to its chosen values; every condition is joined with AND when
    // `matchAll`, else with OR. Member names outside those five add no condition;
    // with no condition at all every record passes.
    QList<qsizetype> filter(const QMap<QString, QStringList> &searchOptions, bool matchAll) const;

    // Orders rows by a key, keeping the order of equal keys (a stable sort);
    // records lacking the key go last. "Tier" is descending, the others ascending;
    // texts compare case-folded, by code unit, without locale rules.
    void sort(QList<qsizetype> &rows, SortKey key) const;

private:
    struct Entry
    {
        double tankId;  // NaN when missing
        double tier;    // NaN when missing
        double premium; // 1/0 for the boolean, NaN when missing
        int nation;     // code number, -1 when not a text
        int type;       // code number, -1 when not a text
        QString name;   // folded (case and diacritics); empty when missing
        bool hasName;
    };
    struct Condition
    {
        enum Kind { Tier, Premium, Type, Nation, Name } kind;
        double number = 0;
        int code = -1;
        QString needle; // folded
    };
    bool passes(const Entry &e, const std::vector<Condition> &conditions, bool matchAll) const;
    const std::vector<int> &ranks(SortKey key) const;
    const std::vector<qsizetype> &order(SortKey key) const;
    void buildOrder(SortKey key) const;

    QList<QJsonObject> m_records; // for the texts the sort keys compare
    std::vector<Entry> m_entries;
    QHash<QString, int> m_codes; // nation and type codes → number
    // Per sort key, built on first use: each record's rank (equal keys share
    // one, missing keys rank last) and the whole list in that order.
    mutable std::array<std::vector<int>, SortKeyCount> m_ranks;
    mutable std::array<std::vector<qsizetype>, SortKeyCount> m_orders;
};
