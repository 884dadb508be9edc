/*
 * Sets up the shared feed reader as a text list without pictures, handing the base class a fixed
 * look.
 */
#include "MyRSS.h"

using namespace Qt::StringLiterals;

MyRSS::MyRSS(Services &services, QObject *parent)
    : FeedReader(services, u"MyRSS"_s, look(), parent)
{
}

FeedReader::Look MyRSS::look()
{
    Look l;
    l.pictures = false;
    l.rowFontSize = 20;
    l.disclosure = true;
    l.blackHeaders = true;
    l.headerText = QColor(Qt::cyan);
    l.footerFont = u"GravenCondCBold"_s;
    return l;
}
