#include "ForumSourcesScreen.h"

#include "SourceRows.h"

#include "services/Services.h"
#include "json/Json.h"

using namespace Qt::StringLiterals;

const QStringList ForumSourcesScreen::PinnedTitles = {
    u"OFFICIAL EUROPEAN FORUM"_s,
    u"OFFICIAl FORUM OF THE AMMERICAS"_s,
    u"ОФИЦИАЛЬНЫЙ ФОРУМ ИГРЫ"_s,
};

ForumSourcesScreen::ForumSourcesScreen(Services &services, QObject *parent)
    : FeedSourceList(services, u"ForumSourcesScreen"_s,
                     Member{u"Forums"_s, DataCache::Forum, 56, SearchKind}, parent)
{
}

bool ForumSourcesScreen::isPinned(const QJsonObject &record)
{
    const QJsonValue title = record.value(u"title"_s);
    if (title.isString() && PinnedTitles.contains(title.toString(), Qt::CaseSensitive))
        return true;
    const QJsonValue type = record.value(u"type"_s);
    return type.isString() && type.toString() == u"News"_s;
}

GroupedListScreen::Sections ForumSourcesScreen::groupIntoSections(const QList<QJsonObject> &records) const
{
    Sections sections;
    for (const bool pinnedPass : {true, false}) {
        for (const QJsonObject &record : records) {
            if (isPinned(record) == pinnedPass)
                sections[Json::text(record.value(u"section"_s))].append(record);
        }
    }
    return sections;
}

QString ForumSourcesScreen::arrowFor(const QJsonObject &record) const
{
    const QJsonValue type = record.value(u"type"_s);
    if (type.isString() && type.toString() == u"News"_s)
        return SourceRows::GreenArrow;
    if (Json::text(record.value(u"rss"_s)) == u"1"_s)
        return SourceRows::BlueArrow;
    return SourceRows::RedArrow;
}

HttpRequest ForumSourcesScreen::request() const
{
    return services().contentServer().forumList();
}

QStringList ForumSourcesScreen::searchFields(int kind) const
{
    return kind == SearchKind ? QStringList{u"title"_s, u"cat"_s, u"type"_s} : QStringList();
}
