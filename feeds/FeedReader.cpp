#include "FeedReader.h"

#include "FeedParser.h"
#include "FeedRows.h"
#include "FeedsLog.h"
#include "services/GlobalMethod.h"
#include "HtmlText.h"
#include "lists/ListRules.h"
#include "services/Device.h"
#include "services/Navigator.h"
#include "services/ProgressOverlay.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString RegularFont = u"GravenCondC"_s;
const QString BoldFont = u"GravenCondCBold"_s;
const QColor FooterColor(255, 249, 184);
} // namespace

FeedReader::FeedReader(Services &services, const QString &className, const Look &look,
                       QObject *parent)
    : Screen(services, className, u"Ironvale/Feeds"_s, parent, u"FeedReader"_s)
    , m_look(look)
{
    // Row heights and the text frames follow the window.
    connect(&services.device, &Device::changed, this, [this] {
        // Only the sections are rebuilt: the order stays and no entrance is played. With no items
        // there is nothing to resize.
        if (!m_itemsToDisplay.isEmpty())
            rebuildSections();
    });
}

FeedReader::~FeedReader()
{
    // A reader deleted without viewWillDisappear() would otherwise leave the shared overlay up;
    // after an earlier endLoading() this does nothing.
    endLoading();
}

void FeedReader::setUurl(const QString &address)
{
    if (address == m_uurl)
        return;
    // The parser takes its address in viewDidLoad(), so a change after that reaches only
    // fallbackTitle(), not the feed being read.
    m_uurl = address;
    emit uurlChanged();
}

void FeedReader::viewDidLoad()
{
    Screen::viewDidLoad();
    ProgressOverlay &overlay = services().overlay;
    overlay.dismiss();
    overlay.setBackgroundColor(Qt::transparent);
    overlay.setForegroundColor(Qt::white);
    overlay.show(localizedText(u"Loading..."_s));
    // Marks the shared overlay as raised by this screen, so that endLoading() dismisses it once
    // and leaves later overlays alone.
    m_overlayShown = true;
    setTitle(localizedText(u"Loading..."_s));
    m_parsedItems.clear();
    m_itemsToDisplay.clear();

    ButtonState refreshButton;
    refreshButton.title = u"\u21BB"_s; // the refresh symbol
    setRightBarButton(refreshButton, [this] { refresh(); });

    m_feedParser = new FeedParser(services().http, QUrl(m_uurl.trimmed()), this);
    // The signals are connected before parse() so that nothing emitted during that call is missed.
    connect(m_feedParser, &FeedParser::parsingStarted, this, [this] {
        qCInfo(lcFeeds).noquote() << u"Started Parsing: %1"_s.arg(m_feedParser->url().toString());
    });
    connect(m_feedParser, &FeedParser::parsedFeedInfo, this, &FeedReader::parsedFeedInfo);
    connect(m_feedParser, &FeedParser::parsedItem, this,
            [this](const FeedItem &item) { m_parsedItems.append(item); });
    connect(m_feedParser, &FeedParser::parsingFinished, this, &FeedReader::parsingFinished);
    connect(m_feedParser, &FeedParser::parsingFailed, this, &FeedReader::parsingFailed);
    m_feedParser->parse();
    updateTableWithParsedItems();
}

void FeedReader::viewWillDisappear()
{
    Screen::viewWillDisappear();
    // Closed (or covered) while reading: the overlay must not outlive the screen's turn.
    endLoading();
}

void FeedReader::refresh()
{
    if (!m_feedParser)
        return;
    setTitle(localizedText(u"Refreshing..."_s));
    // Only the gathered items go; m_itemsToDisplay keeps the old rows on screen until the run
    // ends.
    m_parsedItems.clear();
    // The old run ends here: none of its callbacks arrive any more.
    m_feedParser->stopParsing();
    m_feedParser->parse();
    m_dimmed = true;
    emit tableStateChanged();
}

void FeedReader::parsedFeedInfo(const FeedInfo &info)
{
    qCInfo(lcFeeds).noquote() << u"Parsed Feed Info: \u201C%1\u201D"_s.arg(info.title);
    m_feedTitle = HtmlText::toPlainText(info.title);
    if (!m_feedTitle.isEmpty())
        setTitle(m_feedTitle);
}

void FeedReader::parsingFinished()
{
    qCInfo(lcFeeds).noquote() << u"Finished Parsing%1"_s.arg(
        m_feedParser->isStopped() ? u" (Stopped)"_s : QString());
    if (m_feedTitle.isEmpty())
        setTitle(fallbackTitle());
    updateTableWithParsedItems();
    endLoading();
}

void FeedReader::parsingFailed(const QString &error)
{
    qCInfo(lcFeeds).noquote() << u"Finished Parsing With Error: %1"_s.arg(error);
    // Items read before the error are still shown, with an alert that the list is incomplete. With
    // none, the title reports the failure and the table is emptied, even when a refresh had old
    // rows on it.
    if (!m_parsedItems.isEmpty()) {
        if (m_feedTitle.isEmpty())
            setTitle(fallbackTitle());
        GlobalMethod(services()).displayAlertView(
            localizedText(u"Parsing Incomplete"_s),
            localizedText(u"There was an error during the parsing of this feed. Not all of the "
                          u"feed items could parsed."_s),
            localizedText(u"Dismiss"_s));
    } else {
        setTitle(localizedText(u"Failed"_s));
    }
    endLoading();
    updateTableWithParsedItems();
}

void FeedReader::endLoading()
{
    if (!m_overlayShown)
        return;
    m_overlayShown = false;
    services().overlay.dismiss();
}

QString FeedReader::fallbackTitle() const
{
    // An address without a scheme parses with an empty host, so the address text itself becomes
    // the title.
    const QString host = QUrl(m_uurl.trimmed()).host();
    return host.isEmpty() ? m_uurl : host;
}

void FeedReader::updateTableWithParsedItems()
{
    m_itemsToDisplay = m_parsedItems;
    // Newest first; items without a date last, in the order they came.
    std::stable_sort(m_itemsToDisplay.begin(), m_itemsToDisplay.end(),
                     [](const FeedItem &a, const FeedItem &b) {
                         // A dated item goes before an undated one. Two undated items, or two with
                         // the same date, compare equal and the stable sort keeps their feed
                         // order: undated, Monday, Tuesday becomes Tuesday, Monday, undated.
                         if (a.date.isValid() != b.date.isValid())
                             return a.date.isValid();
                         return a.date.isValid() && a.date > b.date;
                     });
    m_dimmed = false;
    rebuildSections();
    // Raised before the signal, since the opacity, the enabled state and the revision share
    // tableStateChanged and are read again on it.
    ++m_entranceRevision;
    emit tableStateChanged();
}

void FeedReader::rebuildSections()
{
    QList<FeedSection> sections;
    sections.reserve(m_itemsToDisplay.size());
    for (int i = 0; i < m_itemsToDisplay.size(); ++i)
        sections.append(buildSection(i));
    m_sections.setSections(std::move(sections));
}

int FeedReader::countChars(int section) const
{
    if (section < 0 || section >= m_itemsToDisplay.size())
        return FeedRows::LineHeight;
    const FeedItem &item = m_itemsToDisplay.at(section);
    // This must be the same test as `picture` in buildSection(), or a row would get the height of
    // the other kind. The picture's height is looked up in the raw summary, not in its plain text.
    if (m_look.pictures && FeedRows::isPictureItem(FeedRows::titleText(item)))
        return FeedRows::pictureRowHeight(item.summary.value_or(QString()));
    return FeedRows::textRowHeight(FeedRows::summaryText(item), services().device.isTablet());
}

FeedSection FeedReader::buildSection(int section) const
{
    const FeedItem &item = m_itemsToDisplay.at(section);
    // The stand-ins for a missing title or summary in the table's words.
    const QString title = item.title ? FeedRows::titleText(item) : localizedText(FeedRows::titleText(item));
    const QString summary = item.summary ? FeedRows::summaryText(item) : localizedText(FeedRows::summaryText(item));
    const bool picture = m_look.pictures && FeedRows::isPictureItem(title);
    const qreal height = countChars(section);
    const QColor tint = ListRules::rowTint(section);

    FeedSection s;
    s.header.text = picture && !summary.isEmpty() ? summary : title;
    s.header.fontFamily = BoldFont;
    s.header.fontSize = 20;
    s.header.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    s.header.color = m_look.headerText;
    s.header.lines = 0;
    s.headerTint = m_look.blackHeaders ? QColor(Qt::black) : tint;

    s.footer.text = item.date.isValid()
        ? QLocale().toString(item.date.toLocalTime(), QLocale::ShortFormat)
        : QString();
    s.footer.fontFamily = m_look.footerFont;
    s.footer.fontSize = 18;
    s.footer.alignment = Qt::AlignRight | Qt::AlignVCenter;
    s.footer.color = FooterColor;
    s.footerTint = tint;

    ShowCell &cell = s.cell;
    cell.height = height;
    cell.backgroundColor = tint;
    const qreal width = services().device.width();
    if (picture) {
        s.picture = true;
        const QUrl address = FeedRows::pictureAddress(item.summary.value_or(QString()));
        if (!address.isEmpty()) {
            cell.icon2 = ImageState::remote(address, u"placeholder.png"_s);
            cell.achtivity2 = true;
        }
        cell.icon2.frame = QRectF(0, 0, width, height);
    } else {
        cell.textBig1.text = summary;
        cell.textBig1.fontFamily = RegularFont;
        cell.textBig1.fontSize = m_look.rowFontSize;
        cell.textBig1.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        cell.textBig1.lines = 0;
        // 30 points in from the left with the width 30 less, then 15 back left.
        cell.textBig1.frame = QRectF(30 - 15, 0, qMax<qreal>(0, width - 30), height);
        cell.isOtstup = true;
    }
    if (m_look.disclosure)
        cell.setDisclosureIndicator();
    return s;
}

void FeedReader::didSelectRow(int section)
{
    if (section < 0 || section >= m_itemsToDisplay.size())
        return;
    Screen *page = services().factory.create(u"UniversalWebView"_s, services());
    if (!page) {
        qCInfo(lcFeeds).noquote() << u"Screen UniversalWebView is not available"_s;
        return;
    }
    page->setProperty("link", m_itemsToDisplay.at(section).link);
    services().navigator.push(page, true);
}
