#include "FeedScreen.h"

#include "FeedParser.h"
#include "FeedRows.h"
#include "FeedsLog.h"
#include "services/GlobalActions.h"
#include "HtmlText.h"
#include "lists/ListRules.h"
#include "services/Navigator.h"
#include "services/ProgressOverlay.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"
#include "store/LocalStore.h"
#include "vocabulary/Helper.h"

#include <QLocale>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
const QString RegularFont = u"GravenCondC"_s;
const QString BoldFont = u"GravenCondCBold"_s;
const QColor FooterColor(255, 249, 184);
} // namespace

FeedScreen::FeedScreen(Services &services, Style style, QObject *parent)
    : Screen(services, style == Style::Humour ? u"HumourFeedScreen"_s : u"SourceFeedScreen"_s,
             u"Ironvale/Feeds"_s, parent, u"FeedScreen"_s)
    , m_style(style)
    , m_look(lookOf(style))
{
    // Nothing here follows the window's size: the view lays each row's text
    // out to its width, so a resize rebuilds no row.
}

FeedScreen::Look FeedScreen::lookOf(Style style)
{
    Look l;
    if (style == Style::Humour) {
        l.pictures = true;
        l.rowFontSize = 22;
        l.headerText = QColor(Qt::white);
        l.footerFont = RegularFont;
    } else {
        l.disclosure = true;
        l.blackHeaders = true;
        l.headerText = QColor(Qt::cyan);
        l.footerFont = BoldFont;
    }
    return l;
}

FeedScreen::~FeedScreen()
{
    endLoading();
}

void FeedScreen::setFeedAddress(const QString &address)
{
    if (address == m_feedAddress)
        return;
    m_feedAddress = address;
    emit feedAddressChanged();
}

void FeedScreen::setUp()
{
    Screen::setUp();
    ProgressOverlay &overlay = services().overlay;
    overlay.dismiss();
    overlay.setBackgroundColor(Qt::transparent);
    overlay.setForegroundColor(Qt::white);
    overlay.show(localizedText(u"Loading..."_s));
    m_overlayShown = true;
    setTitle(localizedText(u"Loading..."_s));
    m_parsedItems.clear();
    m_itemsToDisplay.clear();

    ButtonState refreshButton;
    refreshButton.title = u"\u21BB"_s; // the refresh symbol
    setRightBarButton(refreshButton, [this] { refresh(); });

    m_feedParser = new FeedParser(services().http, QUrl(m_feedAddress.trimmed()), this);
    connect(m_feedParser, &FeedParser::parsingStarted, this, [this] {
        qCInfo(lcFeeds).noquote() << u"Started Parsing: %1"_s.arg(m_feedParser->url().toString());
    });
    connect(m_feedParser, &FeedParser::parsedFeedInfo, this, &FeedScreen::parsedFeedInfo);
    connect(m_feedParser, &FeedParser::parsedItem, this,
            [this](const FeedItem &item) { m_parsedItems.append(item); });
    connect(m_feedParser, &FeedParser::parsingFinished, this, &FeedScreen::parsingFinished);
    connect(m_feedParser, &FeedParser::parsingFailed, this, &FeedScreen::parsingFailed);
    m_feedParser->parse();
    updateTableWithParsedItems();
}

void FeedScreen::aboutToHide()
{
    Screen::aboutToHide();
    // Closed (or covered) while reading: the overlay must not outlive the screen's turn.
    endLoading();
}

void FeedScreen::refresh()
{
    if (!m_feedParser)
        return;
    setTitle(localizedText(u"Refreshing..."_s));
    m_parsedItems.clear();
    // The old run ends here: none of its callbacks arrive any more.
    m_feedParser->stopParsing();
    m_feedParser->parse();
    m_dimmed = true;
    emit tableStateChanged();
}

void FeedScreen::parsedFeedInfo(const FeedInfo &info)
{
    qCInfo(lcFeeds).noquote() << u"Parsed Feed Info: \u201C%1\u201D"_s.arg(info.title);
    m_feedTitle = HtmlText::toPlainText(info.title);
    if (!m_feedTitle.isEmpty())
        setTitle(m_feedTitle);
}

void FeedScreen::parsingFinished()
{
    qCInfo(lcFeeds).noquote() << u"Finished Parsing%1"_s.arg(
        m_feedParser->isStopped() ? u" (Stopped)"_s : QString());
    if (m_feedTitle.isEmpty())
        setTitle(fallbackTitle());
    rememberItems();
    updateTableWithParsedItems();
    endLoading();
}

void FeedScreen::parsingFailed(const QString &error)
{
    qCInfo(lcFeeds).noquote() << u"Finished Parsing With Error: %1"_s.arg(error);
    if (!m_parsedItems.isEmpty()) {
        if (m_feedTitle.isEmpty())
            setTitle(fallbackTitle());
        GlobalActions(services()).showAlert(
            localizedText(u"Parsing Incomplete"_s),
            localizedText(u"There was an error during the parsing of this feed. Not all of the "
                          u"feed items could parsed."_s),
            localizedText(u"Dismiss"_s));
        rememberItems();
    } else if (services().overlay.isGivingUp()) {
        setTitle(fallbackTitle()); // the user gave the wait up: no failure to report
    } else {
        setTitle(localizedText(u"Failed"_s));
    }
    endLoading();
    updateTableWithParsedItems();
}

QString FeedScreen::feedKey() const
{
    return m_feedAddress.trimmed();
}

void FeedScreen::rememberItems()
{
    // The store learns what the feed holds now (for the lists' unread counts)
    // and tells which of these items were opened before. The marks show when
    // it answers; what is opened meanwhile is marked here and kept.
    LocalStore &store = services().store;
    QStringList keys;
    keys.reserve(m_parsedItems.size());
    for (const FeedItem &item : std::as_const(m_parsedItems)) {
        if (!item.key.isEmpty())
            keys.append(item.key);
    }
    store.setFeedItems(feedKey(), keys);
    store.readFeedItems(feedKey(), this, [this](const LocalStore::Answer<QStringList> &answer) {
        if (!answer.done())
            return;
        for (const QString &key : answer.value)
            m_readItems.insert(key);
        showReadMarks();
    });
}

void FeedScreen::showReadMarks()
{
    for (int section = 0; section < m_itemsToDisplay.size(); ++section) {
        const QString &key = m_itemsToDisplay.at(section).key;
        if (!key.isEmpty() && m_readItems.contains(key))
            m_sections.setRead(section, true);
    }
}

void FeedScreen::endLoading()
{
    if (!m_overlayShown)
        return;
    m_overlayShown = false;
    services().overlay.dismiss();
}

QString FeedScreen::fallbackTitle() const
{
    const QString host = QUrl(m_feedAddress.trimmed()).host();
    return host.isEmpty() ? m_feedAddress : host;
}

void FeedScreen::updateTableWithParsedItems()
{
    // Newest first; items without a date last, in the order they came. The
    // order is found on the instants alone, and each item is copied once.
    struct Key
    {
        qint64 at;
        qsizetype index;
    };
    QList<Key> order;
    order.reserve(m_parsedItems.size());
    for (qsizetype i = 0; i < m_parsedItems.size(); ++i) {
        const QDateTime &date = m_parsedItems.at(i).date;
        order.append({date.isValid() ? date.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min(), i});
    }
    std::stable_sort(order.begin(), order.end(), [](const Key &a, const Key &b) { return a.at > b.at; });
    m_itemsToDisplay.clear();
    m_itemsToDisplay.reserve(order.size());
    for (const Key &key : std::as_const(order))
        m_itemsToDisplay.append(m_parsedItems.at(key.index));
    m_dimmed = false;
    rebuildSections();
    ++m_entranceRevision;
    emit tableStateChanged();
}

void FeedScreen::rebuildSections()
{
    m_sections.setSections(int(m_itemsToDisplay.size()),
                           [this](int section) { return buildSection(section); });
}

int FeedScreen::countChars(int section) const
{
    if (section < 0 || section >= m_itemsToDisplay.size())
        return FeedRows::LineHeight;
    const FeedItem &item = m_itemsToDisplay.at(section);
    if (m_look.pictures && FeedRows::isPictureItem(FeedRows::titleText(item)))
        return FeedRows::pictureRowHeight(item.summary.value_or(QString()));
    return FeedRows::LineHeight; // the least: the view sizes the row to its laid-out text
}

FeedSection FeedScreen::buildSection(int section) const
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
    if (picture) {
        s.picture = true;
        const QUrl address = FeedRows::pictureAddress(item.summary.value_or(QString()));
        if (!address.isEmpty()) {
            cell.icon2 = ImageState::remote(address, u"placeholder.png"_s);
            cell.spinning2 = true;
        }
    } else {
        cell.textBig1.text = summary;
        cell.textBig1.fontFamily = RegularFont;
        cell.textBig1.fontSize = m_look.rowFontSize;
        cell.textBig1.alignment = Qt::AlignLeft | Qt::AlignTop;
        cell.textBig1.lines = FeedRows::MaxSummaryLines;
        cell.labelsShifted = true;
        // The item's own picture beside its text, when it carries one.
        if (!item.thumbnail.isEmpty())
            cell.icon1 = ImageState::remote(item.thumbnail, u"placeholder.png"_s);
    }
    if (m_look.disclosure)
        cell.setDisclosureIndicator();
    s.read = !item.key.isEmpty() && m_readItems.contains(item.key);
    return s;
}

void FeedScreen::tapRow(int section)
{
    if (section < 0 || section >= m_itemsToDisplay.size())
        return;
    const QString link = m_itemsToDisplay.at(section).link;
    if (!Helper::isWebAddress(QUrl(link))) {
        // No browser for an address it could not open: the reader says so instead.
        qCInfo(lcFeeds).noquote() << u"Item link not openable: \u201C%1\u201D"_s.arg(link);
        GlobalActions(services()).showAlert(
            localizedText(u"Cannot Open This Item"_s),
            localizedText(u"This item has no web address that can be opened."_s),
            localizedText(u"Dismiss"_s));
        return;
    }
    Screen *page = services().factory.create(u"BrowserScreen"_s, services());
    if (!page) {
        qCInfo(lcFeeds).noquote() << u"Screen BrowserScreen is not available"_s;
        return;
    }
    page->setProperty("link", link);
    const QString key = m_itemsToDisplay.at(section).key;
    if (!key.isEmpty()) {
        m_readItems.insert(key);
        services().store.markFeedItemRead(feedKey(), key);
        m_sections.setRead(section, true);
    }
    services().navigator.push(page, true);
}
