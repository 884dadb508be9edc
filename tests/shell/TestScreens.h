#pragma once

#include "ui/Screen.h"

#include <QString>

// A stand-in for the screens other areas build: it only records the address
// properties the opener sets.
class AddressScreen : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QString link MEMBER link)
    Q_PROPERTY(QString feedAddress MEMBER feedAddress)
public:
    AddressScreen(Services &services, const QString &name)
        : Screen(services, name, QStringLiteral("Ironvale/Test"))
    {
    }
    QString link;
    QString feedAddress;
};
