#include "VehicleComparison.h"

#include "VehicleTable.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace VehicleComparison {

const QList<Rule> &rules()
{
    using R = Reading;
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
    if (!digits)
        return 0;
    // Read as a double, so that a number beyond the float range reads as
    // infinite rather than as 0.
    const double value = text.mid(start, i - start).toDouble();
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
        t.remove(locale.groupSeparator());
        t.replace(locale.decimalPoint(), u"."_s);
        // The locale's own digits (Arabic-Indic, Persian, ...) as 0-9.
        for (QChar &c : t) {
            if (c.category() == QChar::Number_DecimalDigit && c.unicode() > 0x7f)
                c = QChar(u'0' + c.digitValue());
        }
    }
    // The first run of digits (with its decimal point) is the number shown.
    qsizetype i = 0;
    while (i < t.size() && !(t.at(i) >= u'0' && t.at(i) <= u'9'))
        ++i;
    return leadingNumber(t.mid(i));
}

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
    const bool bothTurrets = !column1.texts.value(u"TurretArmor"_s).isEmpty()
        && !column2.texts.value(u"TurretArmor"_s).isEmpty();
    const bool samePremium = (column1.premium == u"1"_s && column2.premium == u"1"_s)
        || (column1.premium == u"0"_s && column2.premium == u"0"_s);
    for (const Rule &rule : rules()) {
        if (rule.turretRow && !bothTurrets)
            continue;
        if (rule.costRow && !samePremium)
            continue;
        const VehicleTable::Row *row = VehicleTable::row(rule.row);
        const bool grouped = row && row->grouped;
        const float a = read(column1.texts.value(rule.row), rule.reading, grouped, locale);
        const float b = read(column2.texts.value(rule.row), rule.reading, grouped, locale);
        if (a == b)
            continue;
        result.insert(rule.row, ((a > b) == rule.higherWins) ? 1 : 2);
    }
    return result;
}

} // namespace VehicleComparison
