/*
 * Supplies the guide list's request and arrow colours; the shared source list does the rest.
 */
#include "RootGuidesVC.h"

#include "SourceRows.h"

#include "services/Services.h"

using namespace Qt::StringLiterals;

RootGuidesVC::RootGuidesVC(Services &services, QObject *parent)
    : FeedSourceList(services, u"RootGuidesVC"_s,
                     Member{u"Guides"_s, DataCache::Guides, 66, SearchKind}, parent)
{
}

QString RootGuidesVC::arrowFor(const QJsonObject &record) const
{
    // Red is the fallback here, so a record whose section is neither "tip" nor "guide" still gets
    // an arrow.
    return arrowBySection(record,
                          {{u"tip"_s, SourceRows::GreenArrow}, {u"guide"_s, SourceRows::BlueArrow}},
                          SourceRows::RedArrow);
}

HttpRequest RootGuidesVC::request() const
{
    return services().contentServer().guides();
}
