#include "DemoCommunity.h"

#include "DemoHttp.h"
#include "DemoRandom.h"
#include "DemoVehicles.h"

#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace demo {

namespace {

// The salts give accounts, clans and medals separate random streams from the same world seed.
// Changing one replaces the data drawn with it.
constexpr quint64 AccountSalt = 0xACC0ull;
constexpr quint64 ClanSalt = 0xC1A9ull;
constexpr quint64 AchievementSalt = 0xAC41ull;
const QString MasteryKey = QStringLiteral("markOfMastery");
constexpr int AccountCount = 5000;
constexpr int ClanCount = 320;
// An identifier is the first one plus index times step: account 2 is 500000001 + 2 * 37 =
// 500000075, clan 3 is 500010 + 3 * 11 = 500043. The numbers in between belong to nobody and look
// up as unknown.
constexpr qint64 FirstAccountId = 500000001;
constexpr qint64 AccountStep = 37;
constexpr qint64 FirstClanId = 500010;
constexpr qint64 ClanStep = 11;
// Dates are counted back from this constant and not from the clock, so they stay the same from run
// to run.
constexpr qint64 WorldEpoch = 1766016000; // 2025-12-18 00:00 UTC: "now" of the world

// The order matters, as the constructor picks by position: 0 is the commander, 1 to 7 the
// officers, 7 to 10 the junior officer and the ranks below.
const QStringList &knownRoles()
{
    static const QStringList roles = {u"commander"_s, u"executive_officer"_s, u"personnel_officer"_s,
                                      u"combat_officer"_s, u"intelligence_officer"_s, u"quartermaster"_s,
                                      u"recruitment_officer"_s, u"junior_officer"_s, u"private"_s,
                                      u"recruit"_s, u"reservist"_s};
    return roles;
}

QString roleName(const QString &role, bool ru)
{
    static const QHash<QString, std::pair<QString, QString>> names = {
        {u"commander"_s, {u"Commander"_s, u"Командующий"_s}},
        {u"executive_officer"_s, {u"Executive Officer"_s, u"Заместитель командующего"_s}},
        {u"personnel_officer"_s, {u"Personnel Officer"_s, u"Офицер штаба"_s}},
        {u"combat_officer"_s, {u"Combat Officer"_s, u"Командир подразделения"_s}},
        {u"intelligence_officer"_s, {u"Intelligence Officer"_s, u"Офицер разведки"_s}},
        {u"quartermaster"_s, {u"Quartermaster"_s, u"Офицер снабжения"_s}},
        {u"recruitment_officer"_s, {u"Recruitment Officer"_s, u"Офицер по кадрам"_s}},
        {u"junior_officer"_s, {u"Junior Officer"_s, u"Младший офицер"_s}},
        {u"private"_s, {u"Private"_s, u"Боец"_s}},
        {u"recruit"_s, {u"Recruit"_s, u"Новобранец"_s}},
        {u"reservist"_s, {u"Reservist"_s, u"Резервист"_s}},
        {u"Zarn"_s, {u"Zarn"_s, u"Зарн"_s}},
        {u"veteran"_s, {u"Veteran"_s, u"Ветеран"_s}},
    };
    // A role missing from the table is shown by its code in both languages.
    const auto n = names.value(role, {role, role});
    return ru ? n.second : n.first;
}

// Makes a title from a medal key by putting a space where a capital follows a small letter:
// "medalDeLanglade" gives "Medal De Langlade". A run of capitals stays together, so
// "readyForBattleATSPG" ends in "Battle ATSPG".
QString splitCamel(const QString &key)
{
    QString out;
    for (int i = 0; i < key.size(); ++i) {
        const QChar c = key.at(i);
        if (i > 0 && c.isUpper() && key.at(i - 1).isLower())
            out += u' ';
        out += i == 0 ? c.toUpper() : c;
    }
    return out;
}

// One medal before its texts and pictures are made. `classMedal` gives it four degrees under
// `options` and the type "class".
struct AchievementSeed
{
    QString key;
    QString section;
    bool classMedal = false;
};

// A medal's position in this list seeds its random draws and is sent as `order`. A medal inserted
// in the middle therefore changes the ones after it; the action medals at the end then shrink by
// one to keep the total.
QList<AchievementSeed> achievementSeeds()
{
    QList<AchievementSeed> list;
    const QStringList battle = {u"warrior"_s, u"invader"_s, u"sniper"_s, u"defender"_s, u"steelwall"_s,
                                u"supporter"_s, u"scout"_s, u"evileye"_s, u"mainGun"_s, u"armorPiercer"_s,
                                u"ironMan"_s, u"luckyDevil"_s, u"sturdy"_s, u"firstBlood"_s, u"spotter"_s};
    for (const QString &k : battle)
        list.append({k, u"battle"_s});
    const QStringList epic = {u"medalKolobanov"_s, u"medalFadin"_s, u"medalRadleyWalters"_s, u"medalLafayettePool"_s,
                              u"medalBrunoPietro"_s, u"medalTarczay"_s, u"medalPascucci"_s, u"medalDumitru"_s,
                              u"medalLehvaslaiho"_s, u"medalNikolas"_s, u"medalOrlik"_s, u"medalOskin"_s,
                              u"medalHalonen"_s, u"medalBurda"_s, u"medalBillotte"_s, u"medalWittmann"_s,
                              u"heroesOfRassenay"_s, u"medalDeLanglade"_s, u"medalTamadaYoshio"_s};
    for (const QString &k : epic)
        list.append({k, u"epic"_s});
    const QStringList special = {u"beasthunter"_s, u"sinai"_s, u"pattonValley"_s, u"mousebane"_s, u"invincible"_s,
                                 u"diehard"_s, u"raider"_s, u"kamikaze"_s, u"lumberjack"_s, u"bombardier"_s,
                                 u"huntsman"_s, u"handOfDeath"_s, u"titleSniper"_s, u"bonecrusher"_s,
                                 u"charmed"_s, u"tacticalBreakthrough"_s};
    for (const QString &k : special)
        list.append({k, u"special"_s});
    const QStringList classMedals = {u"medalKay"_s, u"medalCarius"_s, u"medalKnispel"_s, u"medalPoppel"_s,
                                     u"medalAbrams"_s, u"medalLeClerc"_s, u"medalLavrinenko"_s, u"medalEkins"_s,
                                     u"markOfMastery"_s};
    for (const QString &k : classMedals)
        list.append({k, u"class"_s, true});
    for (const QString &nation : {u"Ussr"_s, u"Usa"_s, u"Uk"_s, u"China"_s, u"Germany"_s, u"France"_s,
                                  u"Japan"_s, u"Czech"_s, u"Sweden"_s, u"Poland"_s, u"Italy"_s}) {
        list.append({u"tankExpert"_s + nation, u"special"_s});
        list.append({u"mechanicEngineer"_s + nation, u"special"_s});
    }
    const QStringList memorial = {u"medalBrothersInArms"_s, u"medalCrucialContribution"_s, u"victoryMarch"_s,
                                  u"medalStark"_s, u"medalGore"_s, u"medalSantaClaus"_s, u"medalCoolBlood"_s,
                                  u"soldierOfFortune"_s, u"medalMonolith"_s, u"aimer"_s};
    for (const QString &k : memorial)
        list.append({k, u"memorial"_s});
    const QStringList group = {u"medalHunter"_s, u"medalRotmistrov"_s, u"medalKatukov"_s, u"medalBoelter"_s,
                               u"medalTankCommander"_s, u"readyForBattleLT"_s, u"readyForBattleMT"_s,
                               u"readyForBattleHT"_s, u"readyForBattleATSPG"_s, u"readyForBattleSPG"_s};
    for (const QString &k : group)
        list.append({k, u"group"_s});
    // Fills the list up to 140. The groups above give 101 medals, so this adds actionMedal1 to
    // actionMedal39.
    for (int i = 1; list.size() < 140; ++i)
        list.append({u"actionMedal"_s + QString::number(i), u"action"_s});
    return list;
}

} // namespace

CommunityWorld::CommunityWorld(quint64 seed, const VehicleWorld &vehicles) : m_seed(seed), m_vehicles(vehicles)
{
    Rng rng(mix(seed, AccountSalt));
    static const QStringList stems = {u"Tanker"_s, u"Steel"_s, u"Iron"_s, u"Panzer"_s, u"RedBaron"_s, u"Shadow"_s,
                                      u"Wolf"_s, u"Ghost"_s, u"Viper"_s, u"Hammer"_s, u"Tiger"_s, u"Bear"_s,
                                      u"Falcon"_s, u"Gunner"_s, u"Track"_s, u"Blitz"_s, u"Major"_s, u"Sarge"_s,
                                      u"Rhino"_s, u"Mamba"_s};
    static const QStringList tails = {QString(), u"_"_s, u"X"_s, u"Pro"_s, u"Lord"_s, u"King"_s, u"Hunter"_s,
                                      u"_ua"_s, u"Rider"_s, u"Storm"_s, u"Fury"_s, u"_eu"_s};
    static const QStringList accented = {u"Jiří"_s, u"Émile"_s, u"Zoë"_s, u"Łukasz"_s, u"Søren"_s, u"Ñandú"_s,
                                         u"Kovač"_s, u"Müller"_s, u"Ångström"_s, u"Çelik"_s};
    static const QStringList fixed = {u"PlayerOne"_s, u"PlayerOne2"_s, u"playerone_fan"_s, u"Jiří_Tank"_s,
                                      u"Müller88"_s, u"TankerPro"_s, u"Tanker"_s};
    QSet<QString> used;
    for (int i = 0; i < AccountCount; ++i) {
        QString nick;
        bool null = false;
        // The first seven accounts have known nicknames at known identifiers, PlayerOne being
        // 500000001. They take no draw for the name, but still one for `m_noClanKind` below.
        if (i < fixed.size()) {
            nick = fixed.at(i);
        } else if (rng.chance(0.004)) {
            null = true;
        } else if (rng.chance(0.015)) {
            nick = rng.pick(accented) + rng.pick(tails) + QString::number(rng.range(1, 999));
        } else {
            nick = rng.pick(stems) + rng.pick(tails);
            if (rng.chance(0.7))
                nick += QString::number(rng.range(1, 9999));
        }
        if (!null) {
            // Uniqueness is judged on the folded text, the form the search compares. A drawn
            // "Tanker" meets the fixed one and becomes "Tanker_2", or "Tanker_3" if that is taken
            // too. Null nicknames skip this, as their empty texts would all collide.
            QString unique = nick;
            for (int n = 2; used.contains(foldText(unique)); ++n)
                unique = nick + u'_' + QString::number(n);
            nick = unique;
            used.insert(foldText(nick));
        }
        // These five lists run in parallel, with the account index as the common key, so each pass
        // must append to all of them. A null nickname is stored as an empty text; only
        // `m_nicknameNull` tells that it is null.
        m_nicknames.append(nick);
        m_nicknameNull.append(null);
        m_folded.append(foldText(nick));
        m_clanOfAccount.append(-1);
        // Decides how an account without a clan reports it: 1 gives a `clan_id` of 0, 0 gives
        // null. It is drawn for all accounts, since clans are only filled later.
        m_noClanKind.append(qint8(rng.chance(0.2) ? 1 : 0));
    }

    // Clans, filled from a shuffled order of the accounts.
    Rng crng(mix(seed, ClanSalt));
    QList<int> order(AccountCount);
    for (int i = 0; i < AccountCount; ++i)
        order[i] = i;
    // A Fisher-Yates shuffle. Clans then take accounts from the front through `next`, which only
    // moves forward, so no account lands in two clans.
    for (int i = AccountCount - 1; i > 0; --i)
        std::swap(order[i], order[crng.range(0, i)]);
    int next = 0;
    static const QStringList words = {u"Steel"_s, u"Legion"_s, u"Order"_s, u"Brotherhood"_s, u"Wolves"_s,
                                      u"Armored"_s, u"Fist"_s, u"Iron"_s, u"Guard"_s, u"Storm"_s, u"Division"_s,
                                      u"Vanguard"_s, u"Phoenix"_s, u"Raiders"_s, u"Knights"_s, u"Hammers"_s};
    QSet<QString> tags;
    for (int c = 0; c < ClanCount; ++c) {
        Clan clan;
        // Clans 0 to 2 have set sizes and are kept from being nameless or disbanded. The test on
        // `c` comes first, so they take no draw here.
        clan.nameNull = c > 2 && crng.chance(0.03);
        if (c == 0)
            clan.name = u"Iron Legion"_s;
        else
            clan.name = crng.pick(words) + u' ' + crng.pick(words)
                        + (crng.chance(0.3) ? u" "_s + QString::number(crng.range(1, 99)) : QString());
        // Draws 2 to 5 capital letters, at times with an underscore, until the tag is one that no
        // earlier clan has.
        do {
            const int len = crng.range(2, 5);
            clan.tag.clear();
            for (int k = 0; k < len; ++k)
                clan.tag += QChar(u'A' + crng.range(0, 25));
            if (crng.chance(0.1))
                clan.tag += u'_';
        } while (tags.contains(clan.tag));
        // The fixed tag replaces the drawn one before it is recorded, so later clans cannot draw
        // it again.
        if (c == 0)
            clan.tag = u"IRONL"_s;
        tags.insert(clan.tag);
        // A nameless clan gets an empty search text and is found by its tag only. The drawn name
        // stays in the record but is not sent.
        clan.folded = clan.nameNull ? QString() : foldText(clan.name);
        clan.foldedTag = foldText(clan.tag);
        clan.disbanded = c > 2 && crng.chance(0.05);
        clan.createdAt = WorldEpoch - crng.range(30, 2500) * 86400LL;
        // 0 means an empty description and no motto, 1 a short text, 2 a long one; see `clanInfo`.
        clan.descriptionKind = crng.range(0, 2);
        int size = 0;
        // A disbanded clan keeps no members. The first three have 40, 1 and 0. Of the others about
        // 5 in 100 are empty, 5 have a single member, 82 have 2 to 20 and 8 have 40 to 100.
        if (!clan.disbanded) {
            const int roll = crng.range(0, 99);
            size = c == 0 ? 40 : c == 1 ? 1 : c == 2 ? 0 : roll < 5 ? 0 : roll < 10 ? 1 : roll < 92
                                                                    ? crng.range(2, 20) : crng.range(40, 100);
        }
        // Keeps `next` within the shuffled list. Once the accounts are used up, the remaining
        // clans stay empty.
        size = qMin(size, AccountCount - next);
        for (int m = 0; m < size; ++m) {
            const int account = order[next++];
            QString role;
            // The first member is the commander, so a clan with members has exactly one. Members 1
            // to 10 of clan 0 take the other known roles in turn and 11 and 12 the two roles
            // outside that list, which makes each role appear there at least once.
            if (m == 0)
                role = u"commander"_s;
            else if (c == 0 && m <= 12)
                role = m <= 10 ? knownRoles().at(m) : (m == 11 ? u"Zarn"_s : u"veteran"_s);
            else if (crng.chance(0.02))
                role = crng.chance(0.5) ? u"Zarn"_s : u"veteran"_s;
            else if (m < 4)
                role = knownRoles().at(crng.range(1, 7));
            else
                role = knownRoles().at(crng.range(7, 10));
            clan.members.append({account, role, clan.createdAt + crng.range(0, 600) * 86400LL});
            // Membership is stored twice: `accountInfo` reads this list, `clanInfo` the clan's
            // members. Both must be set together or the two answers disagree.
            m_clanOfAccount[account] = c;
        }
        // The API lists members in no particular order.
        for (qsizetype i = clan.members.size() - 1; i > 0; --i)
            std::swap(clan.members[i], clan.members[crng.range(0, int(i))]);
        clan.membersCount = int(clan.members.size());
        // An empty clan still gets a creator, drawn from all accounts, because `clanInfo` uses
        // this index on the account lists without a check.
        clan.creator = clan.members.isEmpty() ? order[crng.range(0, AccountCount - 1)]
                                              : clan.members.at(crng.range(0, int(clan.members.size()) - 1)).account;
        m_clans.append(clan);
    }
    // Has to follow the loop: the showcase clans take the accounts left after `next`, and their
    // indexes must start at `ClanCount`.
    addShowcaseClans(order, next, int(fixed.size()));

    // Kept for `accountAchievements`, so that accounts only hold medals `achievements` also
    // describes.
    for (const AchievementSeed &a : achievementSeeds())
        m_achievementKeys.append(a.key);
}

// Appends three hand-written clans behind the drawn ones. They get the indexes 320 to 322, hence
// the identifiers 503530, 503541 and 503552.
void CommunityWorld::addShowcaseClans(const QList<int> &order, int next, int fixedAccounts)
{
    // The description is a JSON value and not a string, so that null can be told from an empty
    // text.
    struct Showcase
    {
        QString name, tag;
        QJsonValue description;
        QStringList roles;
    };
    // These have what drawn clans lack: a null description, a text naming an image file, and HTML
    // in name and description. Members keep the order given here, so the commander of the first
    // clan comes second.
    const QList<Showcase> showcases = {
        {u"Silent Watch"_s, u"SILNT"_s, QJsonValue(QJsonValue::Null),
         {u"private"_s, u"commander"_s, u"recruit"_s, u"Zarn"_s, u"executive_officer"_s, u"reservist"_s}},
        {u"Emblem Forge"_s, u"EMBLM"_s,
         QJsonValue(u"Our new emblem is forge_emblem_v2.png; vote for it in the clan chat."_s),
         {u"commander"_s, u"junior_officer"_s, u"private"_s, u"private"_s}},
        {u"<b>Bold</b> & <i>Brave</i>"_s, u"B_B"_s,
         QJsonValue(u"<script>alert('hi')</script> Join us & <a href=\"http://example.com\">win</a> <b>now</b>!"_s),
         {u"commander"_s, u"quartermaster"_s, u"veteran"_s}},
    };
    // A stream of its own, so these dates do not depend on how many draws the clans before took.
    Rng rng(mix(m_seed, ClanSalt + 1));
    for (const Showcase &s : showcases) {
        Clan clan;
        clan.name = s.name;
        clan.tag = s.tag;
        clan.folded = foldText(clan.name);
        clan.foldedTag = foldText(clan.tag);
        clan.createdAt = WorldEpoch - rng.range(100, 900) * 86400LL;
        // Makes `clanInfo` send the text stored here and not one chosen by `descriptionKind`.
        clan.ownDescription = true;
        clan.description = s.description;
        const int index = int(m_clans.size());
        for (const QString &role : s.roles) {
            // Accounts of the fixed nicknames stay as they are.
            while (next < order.size() && order.at(next) < fixedAccounts)
                ++next;
            // If the accounts run out, the clan simply ends up with fewer members.
            if (next >= order.size())
                break;
            const int account = order.at(next++);
            // The last member of the first showcase has no joining date.
            const bool undated = index == ClanCount && role == s.roles.last();
            // The member without a date is recognised by role, so the last role of the first
            // showcase must occur there only once. Its date is stored as 0.
            clan.members.append({account, role, undated ? 0 : clan.createdAt + rng.range(0, 90) * 86400LL});
            m_clanOfAccount[account] = index;
        }
        clan.membersCount = int(clan.members.size());
        // The creator is the first member listed, who need not be the commander: in the first
        // showcase it is the private.
        clan.creator = clan.members.isEmpty() ? 0 : clan.members.first().account;
        m_clans.append(clan);
    }
}

// ---- Achievements ------------------------------------------------------------------

QJsonObject CommunityWorld::achievements(bool ru, const QString &base) const
{
    QJsonObject data;
    const QList<AchievementSeed> seeds = achievementSeeds();
    const QStringList nations = VehicleWorld::nationCodes();
    int order = 0;
    for (const AchievementSeed &a : seeds) {
        // Each medal has its own generator, seeded by its position, so the number of draws one
        // medal takes does not affect the next.
        Rng rng(mix(m_seed ^ AchievementSalt, quint64(order)));
        const QString title = splitCamel(a.key);
        const QString nameI18n = ru ? u"Медаль «%1»"_s.arg(title) : title;
        QJsonValue description = QJsonValue::Null;
        // About 1 in 20 descriptions is null. The English texts take extra draws, so the nulls
        // chosen further down can differ between the two languages.
        if (!rng.chance(0.05)) {
            description = ru ? u"Награда за выдающиеся действия в бою.<br>Вручается многократно."_s
                             : (rng.chance(0.5) ? u"Awarded for outstanding action in battle.<br>Can be earned repeatedly."_s
                                                : u"Awarded for destroying %1 or more enemy vehicles in one battle."_s
                                                      .arg(rng.range(3, 9)));
        }
        QJsonValue condition = QJsonValue::Null;
        if (!rng.chance(0.3)) {
            condition = ru ? u"Уничтожить не менее %1 машин противника"_s.arg(rng.range(3, 12))
                           : u"Destroy at least %1 enemy vehicles"_s.arg(rng.range(3, 12));
        }
        // The mastery badge's picture is one the app bundles (its top degree).
        const QString image = base + u"/images/achievements/big/"_s
                              + (a.key == MasteryKey ? QString(a.key + u"4"_s) : a.key) + u".png"_s;
        QJsonValue options = QJsonValue::Null;
        if (a.classMedal) {
            QJsonArray list;
            for (int degree = 1; degree <= 4; ++degree) {
                QJsonValue nationImages = QJsonValue::Null;
                // Degrees 1 to 3 carry pictures for four nations each; degree 4 has null in their
                // place.
                if (degree != 4) {
                    QJsonObject x180;
                    for (int n = 0; n < 4; ++n) {
                        // Steps through the nations by 3, starting from a place that moves with
                        // medal and degree. For medalKay, at position 50, degree 1 takes 51, 54,
                        // 57 and 60, each modulo the number of nations.
                        const QString nation = nations.at((order + n * 3 + degree) % nations.size());
                        // The mastery badge's first degree lacks one nation's picture.
                        if (a.key == MasteryKey && degree == 1 && n == 3)
                            x180.insert(nation, QJsonValue(QJsonValue::Null));
                        else
                            x180.insert(nation, QString(base + u"/images/achievements/x180/"_s + a.key
                                                        + QString::number(degree) + u'_' + nation + u".png"_s));
                    }
                    nationImages = QJsonObject{{u"x180"_s, x180}};
                }
                const QString degreeName = ru ? u" %1 степени"_s.arg(degree) : u" class %1"_s.arg(degree);
                // Some members are null by rule and not by chance: degree 2 has no condition, and
                // degree 3 has no translated name when the medal's position is odd. So medalKay at
                // 50 keeps that name and medalCarius at 51 loses it.
                list.append(QJsonObject{
                    {u"name"_s, QString(a.key + QString::number(degree))},
                    {u"name_i18n"_s, degree == 3 && order % 2 ? QJsonValue(QJsonValue::Null)
                                                              : QJsonValue(nameI18n + degreeName)},
                    {u"description"_s, description},
                    {u"condition"_s, degree == 2 ? QJsonValue(QJsonValue::Null) : condition},
                    {u"image_big"_s, QString(base + u"/images/achievements/big/"_s + a.key + QString::number(degree)
                                             + u".png"_s)},
                    {u"image"_s, QString(base + u"/images/achievements/small/"_s + a.key + QString::number(degree)
                                         + u".png"_s)},
                    {u"nation_images"_s, nationImages},
                });
            }
            options = list;
        }
        // QJsonObject sorts its members by key, so the list's own sequence survives only in
        // `order`. `section_order` counts from 0 for battle to 6 for action. The translated name
        // and the big picture are null now and then.
        data.insert(a.key, QJsonObject{
            {u"name"_s, a.key},
            {u"name_i18n"_s, rng.chance(0.07) ? QJsonValue(QJsonValue::Null) : QJsonValue(nameI18n)},
            {u"section"_s, a.section},
            {u"section_order"_s, int(QStringList{u"battle"_s, u"epic"_s, u"special"_s, u"class"_s, u"memorial"_s,
                                                  u"group"_s, u"action"_s}.indexOf(a.section))},
            {u"type"_s, a.classMedal ? u"class"_s : a.section == u"battle" ? u"repeatable"_s : u"single"_s},
            {u"description"_s, description},
            {u"condition"_s, condition},
            {u"image_big"_s, rng.chance(0.06) ? QJsonValue(QJsonValue::Null) : QJsonValue(image)},
            {u"image"_s, QString(base + u"/images/achievements/small/"_s + a.key + u".png"_s)},
            {u"hero_info"_s, a.section == u"epic" ? QJsonValue(u"A tank commander of legend."_s)
                                                   : QJsonValue(QJsonValue::Null)},
            {u"options"_s, options},
            {u"order"_s, order},
        });
        ++order;
    }
    return data;
}

// ---- Accounts ----------------------------------------------------------------------

qint64 CommunityWorld::accountIdAt(int index) const
{
    return FirstAccountId + qint64(index) * AccountStep;
}

int CommunityWorld::accountIndex(qint64 accountId) const
{
    const qint64 offset = accountId - FirstAccountId;
    // The reverse of `accountIdAt`: it refuses numbers before the first identifier, between two
    // identifiers and after the last. 500000038 has offset 37 and gives 1; 500000039 leaves a
    // remainder and gives -1.
    if (offset < 0 || offset % AccountStep != 0 || offset / AccountStep >= accountCount())
        return -1;
    return int(offset / AccountStep);
}

QList<int> CommunityWorld::searchAccounts(const QString &search, int limit) const
{
    // Folded the same way as the stored nicknames, otherwise the two would not match.
    const QString needle = foldText(search);
    QList<int> prefix, inner;
    for (int i = 0; i < accountCount(); ++i) {
        if (m_nicknameNull.at(i))
            continue;
        const qsizetype at = m_folded.at(i).indexOf(needle);
        if (at == 0)
            prefix.append(i);
        else if (at > 0)
            inner.append(i);
    }
    // Nicknames that begin with the text go before those that merely contain it, so the limit is
    // applied only after a full pass. "Tank" lists TankerPro, account 5, ahead of Jiří_Tank,
    // account 3.
    prefix.append(inner);
    return prefix.mid(0, limit);
}

QJsonObject CommunityWorld::accountListRecord(int index) const
{
    return QJsonObject{{u"account_id"_s, accountIdAt(index)},
                       {u"nickname"_s, m_nicknameNull.at(index) ? QJsonValue(QJsonValue::Null)
                                                                : QJsonValue(m_nicknames.at(index))}};
}

namespace {

// The first draws of an account's information: its battle count.
int drawBattles(Rng &rng)
{
    return rng.chance(0.03) ? 0 : rng.range(1, 40000);
}

} // namespace

Rng CommunityWorld::infoRng(int index) const
{
    return Rng(mix(m_seed ^ AccountSalt ^ 0x1F0ull, quint64(index)));
}

int CommunityWorld::accountBattles(int index) const
{
    Rng rng = infoRng(index);
    return drawBattles(rng);
}

QJsonObject CommunityWorld::accountInfo(int index) const
{
    Rng rng = infoRng(index);
    const int battles = drawBattles(rng);
    auto section = [&](int scale, bool firstNull) {
        const int b = scale == 1 ? battles : battles / scale;
        const int wins = b ? int(b * rng.real(0.38, 0.64)) : 0;
        const int draws = b / 100;
        QJsonObject s{
            {u"avg_damage_assisted"_s, firstNull ? QJsonValue(QJsonValue::Null)
                                                 : QJsonValue(b ? std::round(rng.real(50, 900) * 100) / 100 : 0.0)},
            {u"avg_damage_blocked"_s, b ? std::round(rng.real(10, 600) * 100) / 100 : 0.0},
            {u"battle_avg_xp"_s, b ? rng.range(200, 1200) : 0},
            {u"battles"_s, b},
            {u"capture_points"_s, b * rng.range(0, 3)},
            {u"damage_dealt"_s, qint64(b) * rng.range(200, 2500)},
            {u"damage_received"_s, qint64(b) * rng.range(200, 2000)},
            {u"draws"_s, draws},
            {u"dropped_capture_points"_s, b * rng.range(0, 2)},
            {u"frags"_s, int(b * rng.real(0.3, 1.5))},
            {u"hits"_s, b * rng.range(3, 9)},
            {u"hits_percents"_s, b ? rng.range(50, 85) : 0},
            {u"losses"_s, b - wins - draws},
            {u"max_damage"_s, b ? rng.range(800, 12000) : 0},
            {u"max_frags"_s, b ? rng.range(1, 12) : 0},
            {u"max_xp"_s, b ? rng.range(300, 3000) : 0},
            {u"shots"_s, b * rng.range(5, 12)},
            {u"spotted"_s, int(b * rng.real(0.5, 2.0))},
            {u"survived_battles"_s, int(b * rng.real(0.2, 0.5))},
            {u"wins"_s, wins},
            {u"xp"_s, qint64(b) * rng.range(300, 900)},
        };
        if (rng.chance(0.1))
            s.insert(u"max_frags"_s, QJsonValue::Null); // a null counter inside a section
        return s;
    };
    const int clan = m_clanOfAccount.at(index);
    QJsonObject statistics{
        {u"all"_s, section(1, false)},
        {u"clan"_s, section(clan >= 0 ? 6 : 1000000, false)},
        {u"company"_s, section(9, rng.chance(0.3))},
        {u"historical"_s, section(40, rng.chance(0.6))},
        {u"team"_s, section(25, rng.chance(0.5))},
        {u"stronghold_skirmish"_s, section(12, rng.chance(0.4))},
        {u"trees_cut"_s, battles * rng.range(0, 4)},
    };
    if (rng.chance(0.5)) {
        QJsonObject frags;
        for (int i = 0; i < 3 && m_vehicles.count() > 0; ++i)
            frags.insert(QString::number(VehicleWorld::tankIdAt(rng.range(0, m_vehicles.count() - 1))),
                         rng.range(1, 200));
        statistics.insert(u"frags"_s, frags);
    } else {
        statistics.insert(u"frags"_s, QJsonValue::Null);
    }
    const qint64 created = index % 97 == 13 ? 0 : WorldEpoch - rng.range(10, 4000) * 86400LL;
    const qint64 logout = WorldEpoch - rng.range(0, 300) * 3600LL;
    QJsonValue clanId = QJsonValue::Null;
    if (clan >= 0)
        clanId = clanIdAt(clan);
    else if (m_noClanKind.at(index) == 1)
        clanId = 0;
    return QJsonObject{
        {u"account_id"_s, accountIdAt(index)},
        {u"nickname"_s, m_nicknameNull.at(index) ? QJsonValue(QJsonValue::Null) : QJsonValue(m_nicknames.at(index))},
        {u"created_at"_s, created},
        {u"updated_at"_s, logout},
        {u"logout_at"_s, logout},
        {u"last_battle_time"_s, logout - rng.range(60, 3000)},
        {u"global_rating"_s, battles ? rng.range(800, 11000) : 0},
        {u"clan_id"_s, clanId},
        {u"client_language"_s, rng.chance(0.3) ? u"ru"_s : u"en"_s},
        {u"private"_s, QJsonValue::Null},
        {u"statistics"_s, statistics},
    };
}

QJsonArray CommunityWorld::accountTanks(int index) const
{
    Rng rng(mix(m_seed ^ AccountSalt ^ 0x7A9Cull, quint64(index)));
    QJsonArray tanks;
    if (m_vehicles.count() == 0)
        return tanks;
    const int n = qMin(m_vehicles.count(), rng.range(1, 45));
    QSet<int> picked;
    while (picked.size() < n)
        picked.insert(rng.range(0, m_vehicles.count() - 1));
    QList<int> sorted(picked.begin(), picked.end());
    std::sort(sorted.begin(), sorted.end());
    struct Drawn
    {
        qint64 tankId;
        int mastery;
        int weight; // the battle share
        double winRate;
    };
    QList<Drawn> drawn;
    for (int v : sorted) {
        const int weight = rng.chance(0.15) ? rng.range(1, 5) : rng.range(6, 2500);
        const double winRate = rng.chance(0.03) ? 1.0 : rng.real(0.2, 0.7);
        drawn.append({VehicleWorld::tankIdAt(v), rng.range(0, 4), weight, winRate});
    }
    if (rng.chance(0.1)) {
        // A vehicle that is no longer in the encyclopedia.
        drawn.append({VehicleWorld::tankIdAt(m_vehicles.count() + rng.range(11, 99)), 0, 12, 5.0 / 12});
    }
    // The account's battles shared out: every vehicle one or more, in
    // proportion to its share, the rest to the first; they add up to the total.
    const int total = accountBattles(index);
    if (drawn.size() > total)
        drawn.resize(total);
    if (drawn.isEmpty())
        return tanks;
    qint64 weights = 0;
    for (const Drawn &d : std::as_const(drawn))
        weights += d.weight;
    const qint64 spare = total - drawn.size();
    QList<int> battles;
    qint64 given = 0;
    for (const Drawn &d : std::as_const(drawn)) {
        battles.append(1 + int(spare * d.weight / weights));
        given += battles.last();
    }
    battles[0] += int(total - given);
    for (int i = 0; i < drawn.size(); ++i) {
        const Drawn &d = drawn.at(i);
        const int wins = d.winRate >= 1.0 ? battles.at(i) : int(battles.at(i) * d.winRate);
        tanks.append(QJsonObject{{u"tank_id"_s, d.tankId},
                                 {u"mark_of_mastery"_s, d.mastery},
                                 {u"statistics"_s, QJsonObject{{u"battles"_s, battles.at(i)}, {u"wins"_s, wins}}}});
    }
    return tanks;
}

QJsonObject CommunityWorld::accountAchievements(int index) const
{
    Rng rng(mix(m_seed ^ AccountSalt ^ 0xAC7ull, quint64(index)));
    QJsonObject achievements, series;
    const int n = rng.range(0, 40);
    // A medal drawn again replaces its earlier count, so n is only the upper limit of medals held.
    for (int i = 0; i < n; ++i)
        achievements.insert(m_achievementKeys.at(rng.range(0, int(m_achievementKeys.size()) - 1)), rng.range(1, 300));
    // Only these four medals have a longest series. Each is present or missing independently of
    // the medals drawn above.
    for (const QString &k : {u"armorPiercer"_s, u"sniper"_s, u"invincible"_s, u"diehard"_s}) {
        if (rng.chance(0.6))
            series.insert(k, rng.range(1, 40));
    }
    return QJsonObject{{u"achievements"_s, achievements}, {u"max_series"_s, series}};
}

// ---- Clans -------------------------------------------------------------------------

qint64 CommunityWorld::clanIdAt(int index) const
{
    return FirstClanId + qint64(index) * ClanStep;
}

int CommunityWorld::clanIndex(qint64 clanId) const
{
    const qint64 offset = clanId - FirstClanId;
    // Works like `accountIndex` with a step of 11: 500021 gives 1, 500020 gives -1. `clanCount()`
    // covers the showcase clans too.
    if (offset < 0 || offset % ClanStep != 0 || offset / ClanStep >= clanCount())
        return -1;
    return int(offset / ClanStep);
}

QList<int> CommunityWorld::searchClans(const QString &search, int limit) const
{
    const QString needle = foldText(search);
    QList<int> prefix, inner;
    for (int i = 0; i < clanCount(); ++i) {
        const Clan &c = m_clans.at(i);
        const qsizetype inName = c.folded.indexOf(needle);
        const qsizetype inTag = c.foldedTag.indexOf(needle);
        // Either text may match, and a match at the start of one is enough for the front group.
        // Disbanded clans are found as well.
        if (inName == 0 || inTag == 0)
            prefix.append(i);
        else if (inName > 0 || inTag > 0)
            inner.append(i);
    }
    prefix.append(inner);
    return prefix.mid(0, limit);
}

// One picture address per size, under the caller's own base: size 24 of clan 500010 ends in
// /images/clans/x24/500010.png.
static QJsonObject emblems(qint64 clanId, const QString &base)
{
    QJsonObject e;
    for (int size : {24, 32, 64, 195, 256}) {
        const QString x = u"x"_s + QString::number(size);
        e.insert(x, QJsonObject{{u"portal"_s, QString(base + u"/images/clans/"_s + x + u'/'
                                                      + QString::number(clanId) + u".png"_s)}});
    }
    return e;
}

QJsonObject CommunityWorld::clanListRecord(int index, const QString &base) const
{
    const Clan &c = m_clans.at(index);
    // The colour is the low 24 bits of a mix of seed and index, padded to six hex digits: 0xAB12
    // gives #00AB12. `clanInfo` repeats the expression, and both must stay alike for a clan to
    // keep its colour.
    return QJsonObject{
        {u"clan_id"_s, clanIdAt(index)},
        {u"name"_s, c.nameNull ? QJsonValue(QJsonValue::Null) : QJsonValue(c.name)},
        {u"tag"_s, c.tag},
        {u"members_count"_s, c.membersCount},
        {u"created_at"_s, c.createdAt},
        {u"color"_s, u"#%1"_s.arg(uint(mix(m_seed, quint64(index)) & 0xFFFFFF), 6, 16, QChar(u'0')).toUpper()},
        {u"emblems"_s, emblems(clanIdAt(index), base)},
    };
}

QJsonObject CommunityWorld::clanInfo(int index, bool ru, const QString &base) const
{
    const Clan &c = m_clans.at(index);
    QJsonArray members;
    // Both leader values stay null in a clan without members, as there is no commander to find.
    QJsonValue leaderName = QJsonValue::Null;
    QJsonValue leaderId = QJsonValue::Null;
    for (const Member &m : c.members) {
        members.append(QJsonObject{{u"account_id"_s, accountIdAt(m.account)},
                                   {u"account_name"_s, m_nicknameNull.at(m.account) ? u"unknown"_s
                                                                                    : m_nicknames.at(m.account)},
                                   {u"role"_s, m.role},
                                   {u"role_i18n"_s, roleName(m.role, ru)},
                                   {u"joined_at"_s, m.joinedAt}});
        if (m.role == u"commander") {
            leaderName = m_nicknames.at(m.account);
            leaderId = accountIdAt(m.account);
        }
    }
    QString description;
    if (c.ownDescription) {
        description = c.description.toString();
    } else if (c.descriptionKind == 1) {
        description = ru ? u"Играем вместе."_s : u"We play together."_s;
    } else if (c.descriptionKind == 2) {
        description = ru ? u"Мы — сообщество опытных танкистов. Проводим тренировки каждый вечер, участвуем в "
                           u"турнирах и всегда рады новым бойцам, которые готовы учиться и играть в команде."_s
                         : u"We are a community of experienced tankers. We train every evening, take part in "
                           u"tournaments and welcome new players who are ready to learn and to play as a team."_s;
    }
    // Null can only come from a showcase clan. Kind 0 gives an empty text in both members, any
    // other text appears plain in `description` and inside a paragraph in `description_html`.
    const bool nullDescription = c.ownDescription && c.description.isNull();
    const QJsonValue descriptionValue = nullDescription ? QJsonValue(QJsonValue::Null) : QJsonValue(description);
    const QJsonValue descriptionHtml = nullDescription      ? QJsonValue(QJsonValue::Null)
                                       : description.isEmpty() ? QJsonValue(QString())
                                                               : QJsonValue(u"<p>"_s + description + u"</p>"_s);
    // The creator comes from the stored index and may be an account outside the clan when it has
    // no members. The motto goes with the description kind: null for 0, otherwise the same word
    // for all.
    return QJsonObject{
        {u"clan_id"_s, clanIdAt(index)},
        {u"name"_s, c.nameNull ? QJsonValue(QJsonValue::Null) : QJsonValue(c.name)},
        {u"tag"_s, c.tag},
        {u"is_clan_disbanded"_s, c.disbanded},
        {u"description"_s, descriptionValue},
        {u"description_html"_s, descriptionHtml},
        {u"motto"_s, c.descriptionKind ? QJsonValue(u"Forward!"_s) : QJsonValue(QJsonValue::Null)},
        {u"creator_name"_s, m_nicknameNull.at(c.creator) ? u"unknown"_s : m_nicknames.at(c.creator)},
        {u"creator_id"_s, accountIdAt(c.creator)},
        {u"leader_name"_s, leaderName},
        {u"leader_id"_s, leaderId},
        {u"members_count"_s, c.membersCount},
        {u"created_at"_s, c.createdAt},
        {u"color"_s, u"#%1"_s.arg(uint(mix(m_seed, quint64(index)) & 0xFFFFFF), 6, 16, QChar(u'0')).toUpper()},
        {u"emblems"_s, emblems(clanIdAt(index), base)},
        {u"members"_s, members},
    };
}

} // namespace demo
