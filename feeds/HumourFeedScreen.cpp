#include "HumourFeedScreen.h"

using namespace Qt::StringLiterals;

HumourFeedScreen::HumourFeedScreen(Services &services, QObject *parent)
    : FeedReader(services, u"HumourFeedScreen"_s, look(), parent)
{
}

FeedReader::Look HumourFeedScreen::look()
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
