#include "GuidesScreen.h"

#include "SourceRows.h"

#include "services/Services.h"

using namespace Qt::StringLiterals;

GuidesScreen::GuidesScreen(Services &services, QObject *parent)
    : FeedSourceList(services, u"GuidesScreen"_s,
                     Member{u"Guides"_s, DataCache::Guides, 66, SearchKind}, parent)
{
}

QString GuidesScreen::arrowFor(const QJsonObject &record) const
{
    return arrowBySection(record,
                          {{u"tip"_s, SourceRows::GreenArrow}, {u"guide"_s, SourceRows::BlueArrow}},
                          SourceRows::RedArrow);
}

HttpRequest GuidesScreen::request() const
{
    return services().contentServer().guides();
}
