/*
 * Works out how far a figure is from its stock value and which way is better, and how likely a
 * shell is to penetrate. change() looks up the row's comparison rule, reads both texts back into
 * numbers and formats their rounded difference. In Penetration, shellPenetration() picks one
 * figure from a shell's data, chance() turns a penetration, a thickness and an angle into a
 * probability, and percentText() words it.
 */
#include "BoardRules.h"

#include "VehicleComparison.h"
#include "VehicleTable.h"
#include "json/Json.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace BoardRules {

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
    const double value = VehicleComparison::read(text, rule->reading, grouped, locale);
    const double stock = VehicleComparison::read(stockText, rule->reading, grouped, locale);
    // Hundredths, as the rows show their fractions.
    const double difference = std::round((value - stock) * 100) / 100;
    if (difference == 0)
        return {};
    const double size = std::abs(difference);
    const bool whole = size == std::floor(size);
    // The number in the style its row is written in.
    const QLocale style = grouped ? locale : QLocale::c();
    QString number = style.toString(size, 'f', whole ? 0 : 2);
    // 7.50 becomes 7.5. One zero is the most there can be, since whole differences were written
    // without decimals.
    if (!whole && number.endsWith(u'0'))
        number.chop(1);
    Change result;
    result.text = (difference > 0 ? u"+"_s : u"\u2212"_s) + number;
    // Where lower wins, a fall of 0.3 compares false with false and so counts as better.
    result.better = ((difference > 0) == rule->higherWins) ? 1 : -1;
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
