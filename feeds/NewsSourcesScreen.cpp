#include "NewsSourcesScreen.h"

#include "SourceRows.h"

#include "services/Services.h"

using namespace Qt::StringLiterals;

NewsSourcesScreen::NewsSourcesScreen(Services &services, QObject *parent)
    : FeedSourceList(services, u"NewsSourcesScreen"_s, Member{u"News"_s, DataCache::News, 60, SearchKind},
                     parent)
{
}

QString NewsSourcesScreen::arrowFor(const QJsonObject &record) const
{
    return arrowBySection(record,
                          {{u"RU"_s, SourceRows::RedArrow}, {u"EU"_s, SourceRows::BlueArrow}},
                          SourceRows::GreenArrow);
}

HttpRequest NewsSourcesScreen::request() const
{
    return services().contentServer().newsList();
}
