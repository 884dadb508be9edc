#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// The rules of a clan's details list, apart from any screen: the prepared map
// of sections, the members ordered by rank, the member filter and the row heights.
namespace ClanSections {

// Section keys of the prepared map, in the order the list shows them:
// emblem, state, description, creator, leader, member count, members.
inline const QString Emblems = QStringLiteral("emblems");
inline const QString Disbanded = QStringLiteral("is_clan_disbanded");
inline const QString Description = QStringLiteral("description");
inline const QString Creator = QStringLiteral("Creator");
inline const QString Leader = QStringLiteral("Leader");
inline const QString MembersCount = QStringLiteral("members_count");
inline const QString Members = QStringLiteral("members");
const QStringList &sectionOrder();

// The eleven role codes, highest rank first.
const QStringList &rankOrder();

// The record's members in rank order: one pass per role code of rankOrder(),
// each in answer order; members of any other role (or none) follow, in answer
// order, so that none is lost.
QJsonArray membersByRank(const QJsonArray &members);

// prepareDataSourceForDisplay: the sections of a clan record. "emblems" holds the
// record's emblems → x195 (an object without "portal" when that is missing),
// "creator_name" becomes "Creator", "members" is ordered by rank; the state,
// description, "Leader" and member count are kept as they are; the rest is left out.
QJsonObject prepare(const QJsonObject &clan);

// The section keys of a prepared map that it holds, in sectionOrder().
QStringList keysInOrder(const QJsonObject &prepared);

// Rows of a section: the elements of an array, the members of an object, else one.
int rowCount(const QJsonValue &section);

// The member filter of kind 0 (name or role name), 1 (name) or 2 (role name):
// contains `text`, ignoring case and diacritics.
bool memberMatches(const QJsonObject &member, const QString &text, int kind = 0);
QJsonArray filterMembers(const QJsonArray &members, const QString &text, int kind = 0);

// countChars: 200 for a text naming a picture file, else 40 per started 49 characters.
int countChars(const QJsonValue &value);
// Row height of a section's rows: 200 for the emblem, 100 for members, else countChars.
int rowHeight(const QJsonValue &section);

// Texts of 21 characters or more go to the wide, left-aligned label.
inline constexpr int WideTextLength = 21;
inline constexpr int EmblemRowHeight = 200;
inline constexpr int MemberRowHeight = 100;

} // namespace ClanSections
