#pragma once

#include <QJsonValue>
#include <QList>
#include <QLocale>
#include <QString>

// The board's own readings of the profile's rows: the change of a value from
// the vehicle's stock setup, and the penetration chance of a shell.
namespace BoardRules {

// The difference of a row's value from its stock value, as the row is
// compared: "+12", "−0.04" (a minus sign), better or worse by the row's rule.
struct Change
{
    QString text; // empty: no change (or a value missing on either side)
    int better = 0; // 1 better, -1 worse, 0 no change

    bool operator==(const Change &) const = default;
};
Change change(const QString &row, const QString &text, const QString &stockText,
              const QLocale &locale = QLocale());

} // namespace BoardRules

// The chance of a shell to penetrate a plate. The shell's penetration varies
// evenly by ±25 % around its value; the plate's effective thickness is its
// thickness divided by the cosine of the angle of impact; a shot at more than
// 70° never penetrates.
namespace Penetration {

inline constexpr double Spread = 0.25;
inline constexpr double MaxAngle = 70;

// The share of shots (0 to 1) whose penetration exceeds the effective thickness.
double chance(double penetration, double thickness, double angleDegrees);
// A shell's penetration value: the middle of its three numbers (the value the
// shots spread around), the only one of one; 0 without any.
double shellPenetration(const QJsonValue &shell);
// The angles of the table, in degrees.
const QList<int> &angles();
// The short word of a shell type: "AP", "APCR", "HE", "HEAT"; an unknown type as it is.
QString shellWord(const QString &type);
// "37 %"; "<1 %" and ">99 %" for chances that round to 0 or 100 but are not.
QString percentText(double chance, const QLocale &locale = QLocale());

} // namespace Penetration
