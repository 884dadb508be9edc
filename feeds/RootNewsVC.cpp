/*
 * Supplies the news list's request and arrow colours; the shared source list does the rest.
 */
#include "RootNewsVC.h"

#include "SourceRows.h"

#include "services/Services.h"

using namespace Qt::StringLiterals;

RootNewsVC::RootNewsVC(Services &services, QObject *parent)
    : FeedSourceList(services, u"RootNewsVC"_s, Member{u"News"_s, DataCache::News, 60, SearchKind},
                     parent)
{
}

QString RootNewsVC::arrowFor(const QJsonObject &record) const
{
    // Green is the fallback here, unlike in the guides, where red is; red marks "RU" only.
    return arrowBySection(record,
                          {{u"RU"_s, SourceRows::RedArrow}, {u"EU"_s, SourceRows::BlueArrow}},
                          SourceRows::GreenArrow);
}

HttpRequest RootNewsVC::request() const
{
    return services().contentServer().newsList();
}
