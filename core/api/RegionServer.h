#pragma once

#include <QList>
#include <QString>

class Config;
class UserDefaults;

// One row of the region table.
struct RegionServer
{
    QString code;             // "NA", "EU", "RU", "ASIA" — stored and shown on the button
    QString playerMenuLabel;  // "  North American Server" (two leading blanks)
    QString clanMenuLabel;    // "North American Server"
    QString host;             // API base address, from Config
    QString key;              // application key, from Config

    static inline const QString MenuImage = QStringLiteral("Menu_icon_locations.png");

    // The four rows in table order (NA, EU, RU, ASIA), hosts and keys from config.
    static QList<RegionServer> table(const Config &config);
    // The stored choice (`regionServer`); absent or unknown means "NA".
    static RegionServer selected(const Config &config, const UserDefaults &defaults);
    // Stores the code under `regionServer` and synchronizes.
    static void choose(const QString &code, UserDefaults &defaults);
};
