/*
 * Turns a downloaded clan record into the sections of a details list and answers what the list
 * asks about them. prepare() selects and renames the keys and has membersByRank() sort the
 * members; keysInOrder() then supplies the display order, which a QJsonObject does not keep.
 * rowCount() and rowHeight() go by a section's JSON type alone: an object is the emblem, an array
 * the members, and anything else a text. The functions change none of their arguments and share
 * only the two constant lists.
 */
#include "ClanSections.h"

#include "json/Json.h"
#include "vocabulary/Helper.h"

using namespace Qt::StringLiterals;

namespace ClanSections {

const QStringList &sectionOrder()
{
    static const QStringList order = {Emblems, Disbanded, Description, Creator, Leader, MembersCount, Members};
    return order;
}

const QStringList &rankOrder()
{
    static const QStringList order = {u"commander"_s,      u"executive_officer"_s,    u"combat_officer"_s,
                                      u"personnel_officer"_s, u"intelligence_officer"_s, u"quartermaster"_s,
                                      u"recruitment_officer"_s, u"junior_officer"_s,    u"private"_s,
                                      u"recruit"_s,        u"reservist"_s};
    return order;
}

QJsonArray membersByRank(const QJsonArray &members)
{
    QJsonArray ordered;
    // Members with roles private, commander, none, private come out as commander, private,
    // private, none. The role codes are distinct and the second loop takes exactly those the first
    // one passed over, so each member is appended once.
    for (const QString &role : rankOrder()) {
        for (const QJsonValue &m : members) {
            if (m.toObject().value(u"role"_s) == QJsonValue(role))
                ordered.append(m);
        }
    }
    for (const QJsonValue &m : members) {
        const QJsonValue role = m.toObject().value(u"role"_s);
        if (!role.isString() || !rankOrder().contains(role.toString()))
            ordered.append(m);
    }
    return ordered;
}

// Meant for a record as downloaded. A whole prepared map must not go through again: "Creator" is
// not a key it accepts, and the emblem no longer has an x195 to find. A map holding just the
// members can be repeated without change.
QJsonObject prepare(const QJsonObject &clan)
{
    QJsonObject map;
    for (auto it = clan.begin(); it != clan.end(); ++it) {
        const QString &k = it.key();
        const QJsonValue v = it.value();
        if (k == Disbanded || k == Description || k == Leader || k == MembersCount) {
            map.insert(k, v);
        } else if (k == Emblems) {
            const QJsonValue large = Json::at(v, u"x195"_s);
            map.insert(Emblems, large.isObject() ? large.toObject() : QJsonObject{{u"portal"_s, QJsonValue::Null}});
        } else if (k == u"creator_name") {
            map.insert(Creator, v);
        } else if (k == Members) {
            map.insert(Members, membersByRank(v.toArray()));
        }
    }
    return map;
}

QStringList keysInOrder(const QJsonObject &prepared)
{
    QStringList keys;
    for (const QString &k : sectionOrder()) {
        if (prepared.contains(k))
            keys.append(k);
    }
    return keys;
}

int rowCount(const QJsonValue &section)
{
    if (section.isArray())
        return int(section.toArray().size());
    if (section.isObject())
        return int(section.toObject().size());
    return 1;
}

bool memberMatches(const QJsonObject &member, const QString &text, int kind)
{
    const auto has = [&text](const QJsonValue &v) {
        return TextFold::containsFolded(TextFold::fold(Json::text(v)), text);
    };
    // Each kind switches off the other field, so any value except 1 and 2 searches both.
    const bool byName = kind != 2 && has(member.value(u"account_name"_s));
    const bool byRole = kind != 1 && has(member.value(u"role_i18n"_s));
    return byName || byRole;
}

QJsonArray filterMembers(const QJsonArray &members, const QString &text, int kind)
{
    QJsonArray kept;
    for (const QJsonValue &m : members) {
        if (memberMatches(m.toObject(), text, kind))
            kept.append(m);
    }
    return kept;
}

int countChars(const QJsonValue &value)
{
    const QString text = Json::text(value);
    if (Helper::isImagePath(QJsonValue(text)))
        return EmblemRowHeight;
    // Integer division: 48 characters give 40, 49 give 80 and 100 give 120. An empty text still
    // gets one line of 40.
    return 40 * (int(text.size()) / 49 + 1);
}

int rowHeight(const QJsonValue &section)
{
    if (section.isObject())
        return EmblemRowHeight;
    if (section.isArray())
        return MemberRowHeight;
    return countChars(section);
}

} // namespace ClanSections
