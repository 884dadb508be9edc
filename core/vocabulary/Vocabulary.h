#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The game's codes and their titles, images and colours.
namespace Vocabulary {

struct Nation
{
    QString code;     // API `nation`, e.g. "ussr"
    QString title;    // filter title (pass through localizedText), e.g. "U.S.S.R."
    QString flagCode; // "nRU"
    QString flagImage() const { return flagCode + QStringLiteral(".png"); }
};
struct VehicleClass
{
    QString type;  // API `type`, e.g. "heavyTank"
    QString title; // "Heavy Tank"
    QString icon;  // "rapid_heavy_icon.png"
    QString premiumIcon;
};
struct Tier
{
    int tier;
    QString image; // "10tier.png"
    QString title; // "X Tier" / "Tier"
};
struct ClanRole
{
    QString role;
    QString icon;
};

const QList<Nation> &nations();           // filter order
const QList<VehicleClass> &vehicleClasses();
const QList<Tier> &tiers();               // 10 down to 1
const QList<ClanRole> &clanRoles();       // table order
const Nation *nation(const QString &code);
const VehicleClass *vehicleClass(const QString &type);
// Class icon for a vehicle (premium when `premium`); empty for an unknown type.
QString classIcon(const QString &type, bool premium);

inline const QString PremiumTitle = QStringLiteral("Premium");
inline const QString PremiumIcon = QStringLiteral("rapid_prem_heavy_icon.png");

// Filter row colours (hex RGB).
inline const QString PremiumRowColor = QStringLiteral("#A2A470");
inline const QString ClassRowColor = QStringLiteral("#93D6D5");
inline const QString NationRowColor = QStringLiteral("#675040");
inline const QString TierRowColor = QStringLiteral("#B3B2CC");
inline const QString ConnectiveRowColor = QStringLiteral("#73C848");

// "bg2.jpg" on a tablet, "bg3.jpg" on a phone.
QString backgroundImage(bool tablet);
inline const QString TableColor = QStringLiteral("000000");

// Fonts of the two font views, and the size a view made in code starts with.
inline const QString FontFamily = QStringLiteral("GravenCondC");
inline const QString BoldFontFamily = QStringLiteral("GravenCondCBold");
inline constexpr qreal DefaultFontSize = 18;

} // namespace Vocabulary

// colorwithHexString:alpha: — "#675040" and "675040" give the same colour.
QColor colorwithHexString(const QString &hex, qreal alpha = 1.0);
