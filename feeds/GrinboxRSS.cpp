/*
 * Sets up the shared FeedReader to show picture items as pictures, passing its look to the base
 * constructor.
 */
#include "GrinboxRSS.h"

using namespace Qt::StringLiterals;

GrinboxRSS::GrinboxRSS(Services &services, QObject *parent)
    : FeedReader(services, u"GrinboxRSS"_s, look(), parent)
{
}

FeedReader::Look GrinboxRSS::look()
{
    Look l;
    l.pictures = true;
    l.rowFontSize = 22;
    l.disclosure = false;
    l.blackHeaders = false;
    l.headerText = QColor(Qt::white);
    l.footerFont = u"GravenCondC"_s;
    return l;
}
