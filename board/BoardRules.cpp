#include "BoardRules.h"

#include "VehicleComparison.h"
#include "VehicleTable.h"
#include "json/Json.h"

#include <QJsonArray>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace BoardRules {

namespace {

// A signed difference in the style its row is written in: "+12", "−0.04"
// (a minus sign), "0".
QString signedNumber(double difference, const QLocale &style)
{
    const double size = std::abs(difference);
    const bool whole = size == std::floor(size);
    QString number = style.toString(size, 'f', whole ? 0 : 2);
    if (!whole && number.endsWith(u'0'))
        number.chop(1);
    if (difference == 0)
        return number;
    return (difference > 0 ? u"+"_s : u"\u2212"_s) + number;
}

// Hundredths, as the rows show their fractions.
double hundredths(double value)
{
    return std::round(value * 100) / 100;
}

int partCount(VehicleComparison::Reading reading)
{
    switch (reading) {
    case VehicleComparison::Reading::Sum2:
        return 2;
    case VehicleComparison::Reading::Sum3:
        return 3;
    default:
        return 1;
    }
}

} // namespace

Change change(const QString &row, const QString &text, const QString &stockText, const QLocale &locale)
{
    if (text.isEmpty() || stockText.isEmpty() || text == stockText)
        return {};
    const auto &rules = VehicleComparison::rules();
    const auto rule = std::find_if(rules.cbegin(), rules.cend(),
                                   [&row](const VehicleComparison::Rule &r) { return r.row == row; });
    if (rule == rules.cend())
        return {};
    const VehicleTable::Row *tableRow = VehicleTable::row(row);
    const bool grouped = tableRow && tableRow->grouped;
    // The number in the style its row is written in.
    const QLocale style = grouped ? locale : QLocale::c();
    const double difference = hundredths(VehicleComparison::read(text, rule->reading, grouped, locale)
                                         - VehicleComparison::read(stockText, rule->reading, grouped, locale));
    const int parts = partCount(rule->reading);
    QStringList pieces;
    bool changed = false;
    if (parts == 1) {
        changed = difference != 0;
        pieces << signedNumber(difference, style);
    } else {
        // A row of parts (damage or penetration of the three shells, armour
        // front/sides/rear, elevation/depression) changes part by part.
        for (int k = 0; k < parts; ++k) {
            const double d = hundredths(VehicleComparison::part(text, k) - VehicleComparison::part(stockText, k));
            changed = changed || d != 0;
            pieces << signedNumber(d, style);
        }
    }
    if (!changed)
        return {};
    Change result;
    result.text = pieces.join(u'/');
    // Better or worse as the row is compared: by the parts' sum.
    result.better = difference == 0 ? 0 : ((difference > 0) == rule->higherWins) ? 1 : -1;
    return result;
}

} // namespace BoardRules

namespace Penetration {

double chance(double penetration, double thickness, double angleDegrees)
{
    // Written as a negation so that NaN is refused too. A penetration of zero would make high
    // equal low and divide by zero below.
    if (!(penetration > 0) || angleDegrees > MaxAngle || angleDegrees < 0)
        return 0;
    const double effective = std::max(0.0, thickness) / std::cos(angleDegrees * std::numbers::pi / 180);
    const double low = penetration * (1 - Spread);
    const double high = penetration * (1 + Spread);
    // Falls evenly from 1 at low to 0 at high: penetration 200 against thickness 200 at angle 0
    // lies midway and gives 0.5.
    return std::clamp((high - effective) / (high - low), 0.0, 1.0);
}

double shellPenetration(const QJsonValue &shell)
{
    const QJsonArray values = Json::at(shell, u"penetration"_s).toArray();
    if (values.isEmpty())
        return 0;
    // With three or more values the second is the figure; with one or two it is the first.
    return Json::number(values.size() >= 3 ? values.at(1) : values.at(0));
}

const QList<int> &angles()
{
    static const QList<int> list{0, 30, 45};
    return list;
}

QString percentText(double chance, const QLocale &locale)
{
    const double percent = chance * 100;
    // Near-certain results are not rounded to certainty: 0.003 gives "<1 %" instead of 0 %, and
    // 0.996 gives ">99 %" instead of 100 %.
    if (percent > 0 && percent < 0.5)
        return u"<"_s + locale.toString(1) + u" %"_s;
    if (percent < 100 && percent >= 99.5)
        return u">"_s + locale.toString(99) + u" %"_s;
    return locale.toString(int(std::lround(percent))) + u" %"_s;
}

} // namespace Penetration

QString Penetration::shellWord(const QString &type)
{
    if (type == u"ARMOR_PIERCING"_s)
        return u"AP"_s;
    if (type == u"ARMOR_PIERCING_CR"_s)
        return u"APCR"_s;
    if (type == u"HIGH_EXPLOSIVE"_s)
        return u"HE"_s;
    if (type == u"HOLLOW_CHARGE"_s)
        return u"HEAT"_s;
    return type;
}
