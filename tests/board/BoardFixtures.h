#pragma once

#include "ComparisonBoardScreen.h"
#include "TestServices.h"
#include "UnitRecord.h"
#include "json/Json.h"

#include <QFile>
#include <QJsonDocument>
#include <QtTest>

// The recorded vehicles of tests/data/vehicle: Alpha (1001, guns G1 … G4, not
// premium) and Bravo (2002, premium), with profile answers for their stock
// setups; `setupAnswer` makes the answer of another setup of Alpha.
inline QJsonObject boardFixture(const QString &name)
{
    QFile file(qEnvironmentVariable("IRONVALE_TEST_DATA") + QStringLiteral("/vehicle/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qWarning() << "missing fixture" << file.fileName();
    return QJsonDocument::fromJson(file.readAll()).object();
}

inline UnitRecord alphaRecord() { return boardFixture(QStringLiteral("alpha_record.json")); }
inline UnitRecord bravoRecord() { return boardFixture(QStringLiteral("bravo_record.json")); }
inline QJsonObject alphaProfile()
{
    return Json::at(boardFixture(QStringLiteral("alpha_profile.json")), QStringLiteral("data"), QStringLiteral("1001")).toObject();
}
inline QJsonObject bravoProfile()
{
    return Json::at(boardFixture(QStringLiteral("bravo_profile.json")), QStringLiteral("data"), QStringLiteral("2002")).toObject();
}
inline QJsonObject answer(const QString &tankId, const QJsonValue &profile)
{
    return {{QStringLiteral("status"), QStringLiteral("ok")},
            {QStringLiteral("data"), QJsonObject{{tankId, profile}}}};
}
inline QJsonObject answer2(const QJsonObject &a, const QJsonObject &b)
{
    return {{QStringLiteral("status"), QStringLiteral("ok")},
            {QStringLiteral("data"), QJsonObject{{QStringLiteral("1001"), a}, {QStringLiteral("2002"), b}}}};
}
// Alpha with its G2: a faster-firing, heavier gun with more penetration.
inline QJsonObject alphaWithG2()
{
    QJsonObject p = alphaProfile();
    QJsonObject gun = p.value(QStringLiteral("gun")).toObject();
    gun.insert(QStringLiteral("name"), QStringLiteral("G2"));
    gun.insert(QStringLiteral("fire_rate"), 11);
    gun.insert(QStringLiteral("weight"), 2400);
    p.insert(QStringLiteral("gun"), gun);
    p.insert(QStringLiteral("weight"), 31500);
    return p;
}
inline BoardSetup setupOf(const UnitRecord &record, ModuleKind kind = ModuleKind::Gun, const QString &id = {})
{
    BoardSetup setup{record, {}, 0};
    if (!id.isNull())
        setup.modules[size_t(kind)] = id;
    return setup;
}

// Answers every request still open, each with what its setup shows: Alpha
// stock or with its G2, Bravo stock.
inline void answerBoardRequests(TestServices &ts)
{
    for (int i : ts.http.pending()) {
        const auto &r = ts.http.at(i);
        const QString id = r.param(QStringLiteral("tank_id"));
        if (id.contains(u','))
            ts.http.respond(i, answer2(alphaProfile(), bravoProfile()));
        else if (id == QStringLiteral("2002"))
            ts.http.respond(i, answer(id, bravoProfile()));
        else if (r.param(QStringLiteral("gun_id")) == QStringLiteral("12"))
            ts.http.respond(i, answer(id, alphaWithG2()));
        else
            ts.http.respond(i, answer(id, alphaProfile()));
    }
}

// A board of Alpha (stock), Alpha with G2 and Bravo, every answer given.
struct ThreeEntryBoard
{
    TestServices ts;
    ComparisonBoardScreen *board = new ComparisonBoardScreen(ts.services);

    ThreeEntryBoard()
    {
        board->addBoardEntry(setupOf(alphaRecord()));
        board->addBoardEntry(setupOf(alphaRecord(), ModuleKind::Gun, QStringLiteral("12")));
        board->addBoardEntry(setupOf(bravoRecord()));
        ts.navigator.setRoot(0, board);
    }
    // Answers every request still open, each with what its setup shows.
    void answerAll() { answerBoardRequests(ts); }
};
