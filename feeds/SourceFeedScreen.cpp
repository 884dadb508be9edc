#include "SourceFeedScreen.h"

using namespace Qt::StringLiterals;

SourceFeedScreen::SourceFeedScreen(Services &services, QObject *parent)
    : FeedReader(services, u"SourceFeedScreen"_s, look(), parent)
{
}

FeedReader::Look SourceFeedScreen::look()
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
