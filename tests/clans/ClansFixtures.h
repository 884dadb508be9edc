#pragma once

#include "ClanScreen.h"
#include "ClansScreens.h"
#include "TestServices.h"

#include "services/Navigator.h"
#include "ui/Screen.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

// A stand-in for the player profile of the players area: it records what the
// opener hands over.
class PlayerStandIn : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QString client MEMBER client)
    Q_PROPERTY(QString AppID MEMBER AppID)
    Q_PROPERTY(qint64 accountID MEMBER accountID)
    Q_PROPERTY(QString shownName MEMBER shownName)
public:
    explicit PlayerStandIn(Services &services)
        : Screen(services, QStringLiteral("PlayerProfileScreen"), QStringLiteral("Ironvale/Test"))
    {
    }
    QString client, AppID, shownName;
    qint64 accountID = 0;
};

inline void registerPlayerStandIn(ScreenFactory &factory)
{
    factory.registerScreen(QStringLiteral("PlayerProfileScreen"),
                           [](Services &s) -> Screen * { return new PlayerStandIn(s); });
}

namespace fixture {

inline QJsonObject member(qint64 id, const QString &name, const QString &role, const QString &roleName,
                          const QJsonValue &joined = 1600000000)
{
    QJsonObject m{{QStringLiteral("account_id"), id},
                  {QStringLiteral("account_name"), name},
                  {QStringLiteral("role"), role},
                  {QStringLiteral("role_i18n"), roleName}};
    // Undefined leaves the key out, while 0 is written as a value: Spy has no joined_at, Strange
    // has one of 0.
    if (!joined.isUndefined())
        m.insert(QStringLiteral("joined_at"), joined);
    return m;
}

// A clan of five: two commanders, a private, an officer, and one of a role
// outside the eleven.
inline QJsonObject clan(qint64 id = 77)
{
    // The private stands before the first commander, so a list that comes out in rank order must
    // have been sorted by the screen.
    const QJsonArray members = {
        member(1, QStringLiteral("Privy"), QStringLiteral("private"), QStringLiteral("Private")),
        member(2, QStringLiteral("Boss"), QStringLiteral("commander"), QStringLiteral("Commander")),
        member(3, QStringLiteral("Strange"), QStringLiteral("Zarn"), QStringLiteral("Zarn"), 0),
        member(4, QStringLiteral("Second Boss"), QStringLiteral("commander"), QStringLiteral("Commander")),
        member(5, QStringLiteral("Spy"), QStringLiteral("intelligence_officer"), QStringLiteral("Intelligence Officer"),
               QJsonValue::Undefined),
    };
    // The address is on the loopback interface, so loading the emblem never leaves the machine.
    const QString portal = QStringLiteral("http://127.0.0.1:9/images/clans/x195/%1.png").arg(id);
    return QJsonObject{
        {QStringLiteral("clan_id"), id},
        {QStringLiteral("name"), QStringLiteral("Iron <b>Wolves</b>")},
        {QStringLiteral("tag"), QStringLiteral("IRW")},
        {QStringLiteral("is_clan_disbanded"), false},
        {QStringLiteral("description"), QStringLiteral("We ride.")},
        {QStringLiteral("creator_name"), QStringLiteral("Boss")},
        {QStringLiteral("members_count"), 5},
        {QStringLiteral("motto"), QStringLiteral("left out")},
        {QStringLiteral("emblems"), QJsonObject{{QStringLiteral("x195"), QJsonObject{{QStringLiteral("portal"), portal}}}}},
        {QStringLiteral("members"), members},
    };
}

inline QJsonObject infoAnswer(const QJsonObject &record)
{
    // The answer is keyed by the clan's id as text: clan 77 is found under "77" inside data. A
    // record without clan_id would land under "0".
    const QString id = QString::number(record.value(QStringLiteral("clan_id")).toInteger());
    return QJsonObject{{QStringLiteral("status"), QStringLiteral("ok")},
                       {QStringLiteral("data"), QJsonObject{{id, record}}}};
}

} // namespace fixture

// An opener on tab 4, as the Clans tab's root is.
class OpenerScreen : public ListScreen
{
    Q_OBJECT
public:
    explicit OpenerScreen(Services &services)
        : ListScreen(services, QStringLiteral("Opener"), QStringLiteral("Ironvale/Test"))
    {
    }
};

// Opens clan details from an opener on tab 4 and answers with `document`.
inline QPointer<ClanScreen> openDetails(TestServices &ts, const QJsonValue &document, qint64 id = 77)
{
    auto *details = qobject_cast<ClanScreen *>(ts.factory.create(QStringLiteral("ClanScreen"), ts.services));
    details->setProperty("client", QStringLiteral("http://eu.test"));
    details->setProperty("AppID", QStringLiteral("eu-key"));
    details->setProperty("clanID", id);
    QMetaObject::invokeMethod(details, "openClanDetails");
    QPointer<ClanScreen> guard(details);
    ts.http.respondLast(document);
    return guard;
}
