/*
 * Decides which vehicle is better in each compared row by turning the shown texts back into
 * numbers. best() walks the rule table, picks the entries that take part in a row, reads their
 * texts as the rule says and marks those with the best value. winners() is the two-column case
 * built on best(). The functions keep no state apart from the constant rule table.
 */
#include "VehicleComparison.h"

#include "VehicleTable.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace VehicleComparison {

const QList<Rule> &rules()
{
    using R = Reading;
    // After the reading come higherWins, turretRow and costRow, and flags left out are false.
    // Price, with false, false, true, is a row where the lower value wins and premium vehicles are
    // kept apart.
    static const QList<Rule> table{
        {u"HitPoints"_s, R::Number, true},
        {u"HullHitPoints"_s, R::Number, true},
        {u"HullWeight"_s, R::Number, false},
        {u"Weight"_s, R::Number, false},
        {u"MaxWeight"_s, R::Number, false},
        {u"HullArmor"_s, R::Sum3, true},
        {u"TurretArmor"_s, R::Sum3, true, true},
        {u"turretHP"_s, R::Number, true, true},
        {u"turretTier"_s, R::Number, true, true},
        {u"turretViewRange"_s, R::Number, true, true},
        {u"turretTraverse"_s, R::FirstPiece, true, true},
        {u"turretPrice"_s, R::Number, false, true},
        {u"turretWeight"_s, R::Number, false, true},
        {u"turretXP"_s, R::Number, false, true},
        {u"Speed"_s, R::FirstPiece, true},
        {u"MaxAmmo"_s, R::Number, true},
        {u"Price"_s, R::Number, false, false, true},
        {u"XP"_s, R::Number, false},
        {u"gunDamage"_s, R::Sum3, true},
        {u"gunPenetration"_s, R::Sum3, true},
        {u"gunCaliber"_s, R::Number, true},
        // A longer aim is worse, as a longer reload is.
        {u"gunAimTime"_s, R::Number, false},
        {u"gunDispersion"_s, R::Number, false},
        {u"gunRateOfFire"_s, R::Number, true},
        {u"gunTier"_s, R::Number, true},
        {u"gunReloadTime"_s, R::Number, false},
        {u"gunTraverseSpeed"_s, R::FirstPiece, true},
        {u"gunDownUpArc"_s, R::Sum2, true},
        {u"gunWeight"_s, R::Number, false},
        {u"gunPrice"_s, R::Number, false},
        {u"gunXP"_s, R::Number, false},
        {u"engineTier"_s, R::Number, true},
        {u"enginePower"_s, R::Number, true},
        {u"engineFireChance"_s, R::Number, false},
        {u"engineWeight"_s, R::Number, false},
        {u"enginePrice"_s, R::Number, false},
        {u"engineXP"_s, R::Number, false},
        {u"suspTier"_s, R::Number, true},
        {u"suspLoad"_s, R::Number, true},
        {u"suspSpeed"_s, R::Number, true},
        {u"suspWeight"_s, R::Number, false},
        {u"suspPrice"_s, R::Number, false},
        {u"suspXP"_s, R::Number, false},
        {u"radioTier"_s, R::Number, true},
        {u"radioSignal"_s, R::Number, true},
        {u"radioWeight"_s, R::Number, false},
        {u"radioPrice"_s, R::Number, false},
        {u"radioXP"_s, R::Number, false},
    };
    return table;
}

QString findStringBeforeIndexSymbol(const QString &text, const QString &separator, int index)
{
    const QStringList pieces = text.split(separator);
    return (index >= 0 && index < pieces.size()) ? pieces.at(index) : QString();
}

// Scans by hand so that units or other text after the number do no harm: " -12.5 t" gives -12.5,
// and "1.2.3" stops at the second point and gives 1.2.
float leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= u'0' && c <= u'9')
            digits = true;
        else if (c == u'.' && !point)
            point = true;
        else
            break;
    }
    // A lone sign or point has no digit and counts as no number.
    if (!digits)
        return 0;
    // Read as a double, so that a number beyond the float range reads as
    // infinite rather than as 0.
    const double value = text.mid(start, i - start).toDouble();
    // The range is tested before the cast because converting a double outside the float range is
    // undefined in C++.
    if (value > std::numeric_limits<float>::max())
        return std::numeric_limits<float>::infinity();
    if (value < -std::numeric_limits<float>::max())
        return -std::numeric_limits<float>::infinity();
    return float(value);
}

float part(const QString &text, int k)
{
    if (text.isEmpty())
        return 0;
    return leadingNumber(findStringBeforeIndexSymbol(text, u"/"_s, k));
}

float shownNumber(const QString &text, bool grouped, const QLocale &locale)
{
    QString t = text;
    if (grouped) {
        // Group separators must go before the decimal point is replaced. Where "." groups and ","
        // is the decimal point, "1.234,5" becomes "1234,5" and then "1234.5"; in the other order
        // the new point would be removed too.
        t.remove(locale.groupSeparator());
        t.replace(locale.decimalPoint(), u"."_s);
        // The locale's own digits (Arabic-Indic, Persian, ...) as 0-9.
        for (QChar &c : t) {
            // Characters up to 0x7f are left alone, as 0-9 are already in the form that the scan
            // below and leadingNumber() look for.
            if (c.category() == QChar::Number_DecimalDigit && c.unicode() > 0x7f)
                c = QChar(u'0' + c.digitValue());
        }
    }
    // The first run of digits (with its decimal point) is the number shown.
    qsizetype i = 0;
    // Everything before the first digit is skipped, a sign included, so "-5" reads as 5.
    while (i < t.size() && !(t.at(i) >= u'0' && t.at(i) <= u'9'))
        ++i;
    return leadingNumber(t.mid(i));
}

// The grouped flag and the locale matter only to Number; the other readings split at "/" and
// expect a "." decimal point. A missing piece adds 0, so Sum3 reads "50/30" as 80.
float read(const QString &text, Reading reading, bool grouped, const QLocale &locale)
{
    switch (reading) {
    case Reading::Number:
        return shownNumber(text, grouped, locale);
    case Reading::FirstPiece:
        return part(text, 0);
    case Reading::Sum2:
        return part(text, 0) + part(text, 1);
    case Reading::Sum3:
        return part(text, 0) + part(text, 1) + part(text, 2);
    }
    return 0;
}

QHash<QString, int> winners(const Input &column1, const Input &column2, const QLocale &locale)
{
    QHash<QString, int> result;
    const QHash<QString, QList<int>> marked = best({column1, column2}, Missing::ReadsZero, locale);
    for (auto it = marked.constBegin(); it != marked.constEnd(); ++it) {
        // Turns the entry index 0 or 1 into column number 1 or 2.
        if (it.value().size() == 1)
            result.insert(it.key(), it.value().constFirst() + 1);
    }
    return result;
}

QHash<QString, QList<int>> best(const QList<Input> &entries, Missing missing, const QLocale &locale)
{
    QHash<QString, QList<int>> result;
    for (const Rule &rule : rules()) {
        const VehicleTable::Row *row = VehicleTable::row(rule.row);
        const bool grouped = row && row->grouped;
        // The entries that take part, by group (one group but for the cost row).
        QHash<QString, QList<int>> groups;
        for (int i = 0; i < entries.size(); ++i) {
            const Input &entry = entries.at(i);
            // An empty TurretArmor text stands for a vehicle without a turret, and drops the entry
            // from every turret row, not just the armour one.
            if (rule.turretRow && entry.texts.value(u"TurretArmor"_s).isEmpty())
                continue;
            // With ReadsZero such an entry stays in and counts as 0, which is the best value in a
            // lower-wins row if the others are positive.
            if (missing == Missing::LeftOut && entry.texts.value(rule.row).isEmpty())
                continue;
            if (rule.costRow && entry.premium != u"1"_s && entry.premium != u"0"_s)
                continue;
            // Ordinary rows share the empty key and so form one group. In the cost row, premium
            // texts "0", "1", "0" give the groups {0, 2} and {1}, and the second is too small to
            // compare.
            groups[rule.costRow ? entry.premium : QString()].append(i);
        }
        for (const QList<int> &group : std::as_const(groups)) {
            if (group.size() < 2)
                continue;
            QList<float> values;
            for (int i : group)
                values.append(read(entries.at(i).texts.value(rule.row), rule.reading, grouped, locale));
            float top = values.constFirst();
            bool allEqual = true;
            for (float v : std::as_const(values)) {
                allEqual = allEqual && v == values.constFirst();
                // Lower-wins values 8, 5, 5 leave top at 5, so the second and third entries are
                // both marked below.
                if (rule.higherWins ? v > top : v < top)
                    top = v;
            }
            if (allEqual)
                continue;
            for (int k = 0; k < group.size(); ++k) {
                // Exact comparison of floats works here because top is a copy of one of these
                // values.
                if (values.at(k) == top)
                    result[rule.row].append(group.at(k));
            }
        }
    }
    return result;
}

} // namespace VehicleComparison
