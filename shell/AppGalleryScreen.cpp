#include "AppGalleryScreen.h"

#include "ShellLog.h"
#include "BrowserScreen.h"

#include "services/AlertPresenter.h"
#include "services/Config.h"
#include "services/HttpClient.h"
#include "services/Navigator.h"
#include "services/Services.h"
#include "ui/Pictures.h"
#include "json/Json.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Icons are drawn 92 points wide with corners of 16 points: a copy of that
// shape is kept, at twice the size.
constexpr int IconSide = 184;
constexpr qreal IconRadius = 32;

// The icon as a PNG data: URL, scaled into a square with round corners;
// empty when the bytes are no picture.
QString iconDataUrl(const QByteArray &bytes)
{
    const QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return {};
    QImage icon(IconSide, IconSide, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    {
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath corners;
        corners.addRoundedRect(QRectF(0, 0, IconSide, IconSide), IconRadius, IconRadius);
        painter.setClipPath(corners);
        painter.drawImage(QRectF(0, 0, IconSide, IconSide),
                          image.scaled(IconSide, IconSide, Qt::KeepAspectRatioByExpanding,
                                       Qt::SmoothTransformation));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!icon.save(&buffer, "PNG"))
        return {};
    return u"data:image/png;base64,"_s + QString::fromLatin1(png.toBase64());
}
} // namespace

AppGalleryScreen::AppGalleryScreen(Services &services, QObject *parent)
    : Screen(services, u"AppGalleryScreen"_s, u"Ironvale/Shell"_s, parent),
      m_rows([this](const QString &address) { return m_cachedImages.value(address); },
             [this](const QString &address) { return m_iconsLoading.contains(address); })
{
}

AppGalleryScreen::~AppGalleryScreen()
{
    m_closed = true;
    delete m_storePage.data(); // its overlay goes with it
}

void AppGalleryScreen::setUp()
{
    Screen::setUp();
    setTitle(localizedText(u"More Apps"_s));
    m_cachedImages.clear();
    ButtonState doneButton;
    doneButton.title = localizedText(u"Done"_s);
    doneButton.color = QColor(Qt::white);
    setRightBarButton(doneButton, [this] { done(); });
    refresh();
}

QString AppGalleryScreen::pullTitle() const
{
    return localizedText(u"Pull to Refresh"_s);
}

void AppGalleryScreen::update_indicators(bool on)
{
    if (m_indicators == on)
        return;
    m_indicators = on;
    emit indicatorsChanged();
}

void AppGalleryScreen::display_alert(const QString &title, const QString &message)
{
    services().alerts.presentMessage(title, message, localizedText(u"Dismiss"_s), this);
}

// --- Search ----------------------------------------------------------------------

void AppGalleryScreen::refresh()
{
    if (m_closed)
        return;
    Services &s = services();
    HttpRequest request;
    request.method = HttpRequest::Method::Get;
    request.url = QUrl(s.config.value(Config::StoreSearch));
    request.params = {{u"term"_s, s.config.value(Config::StoreSeller)},
                      {u"country"_s, u"us"_s},
                      {u"entity"_s, u"software"_s}};
    const LatestRequest::Ticket ticket = m_search.next();
    ++m_searchesInFlight;
    update_indicators(true);
    s.http.send(
        request, this,
        [this, ticket](const QJsonValue &document) { onSearchAnswer(ticket, document); },
        [this, ticket](const HttpError &error) {
            --m_searchesInFlight;
            update_indicators(m_searchesInFlight > 0 || m_pageLoading);
            onSearchFailure(ticket, error.message);
        });
}

void AppGalleryScreen::onSearchAnswer(LatestRequest::Ticket ticket, const QJsonValue &document)
{
    --m_searchesInFlight;
    update_indicators(m_searchesInFlight > 0 || m_pageLoading);
    if (m_closed || !m_search.isCurrent(ticket))
        return;
    if (!document.isObject()) {
        onSearchFailure(ticket, u"the answer is not a search result"_s);
        return;
    }
    m_response = document.toObject();
    m_results.clear();
    // The rows are the result objects present, whatever `resultCount` says.
    for (const QJsonValue &v : m_response.value(u"results"_s).toArray()) {
        if (v.isObject())
            m_results.append(v.toObject());
    }
    const qint64 announced = Json::integer(m_response.value(u"resultCount"_s), -1);
    if (announced != m_results.size())
        qCInfo(lcShell).noquote()
            << u"The search announced %1 results and holds %2"_s.arg(announced).arg(
                   m_results.size());
    m_rows.setResults(m_results);
    emit rowsChanged();
    loadIcons();
}

void AppGalleryScreen::onSearchFailure(LatestRequest::Ticket ticket, const QString &message)
{
    if (m_closed || !m_search.isCurrent(ticket))
        return;
    qCInfo(lcShell).noquote() << u"Error: "_s + message;
    display_alert(localizedText(u"Error"_s),
                  localizedText(u"Failed: %@"_s).replace(u"%@"_s, message));
}

// --- Icons -----------------------------------------------------------------------

void AppGalleryScreen::loadIcons()
{
    for (int i = 0; i < m_rows.rowCount(); ++i)
        loadIcon(m_rows.row(i).iconAddress);
}

void AppGalleryScreen::loadIcon(const QString &address)
{
    if (m_cachedImages.contains(address) || m_iconsLoading.contains(address))
        return;
    const QUrl url(address, QUrl::StrictMode);
    if (!Pictures::isWebAddress(url))
        return; // no icon: the row stays without one
    m_iconsLoading.insert(address);
    m_rows.iconChanged(address);
    services().http.fetch(
        url, IconLimit, this, [this, address](const RawResponse &r) { onIcon(address, r.body); },
        [this, address](const HttpError &error) {
            qCInfo(lcShell).noquote() << u"Icon not loaded: "_s + error.message;
            onIcon(address, {});
        });
}

void AppGalleryScreen::onIcon(const QString &address, const QByteArray &bytes)
{
    m_iconsLoading.remove(address);
    // Nothing is kept for a download that gave no picture: the next reload tries again.
    const QString icon = iconDataUrl(bytes);
    if (!icon.isEmpty())
        m_cachedImages.insert(address, icon);
    m_rows.iconChanged(address);
}

// --- Store page --------------------------------------------------------------------

QString AppGalleryScreen::productAddress(const QJsonObject &result) const
{
    const QJsonValue id = result.value(u"trackId"_s);
    QString digits;
    if (id.isDouble()) {
        const double v = id.toDouble();
        if (std::isfinite(v) && v >= 0 && v == std::floor(v) && v < 9.0e15)
            digits = QString::number(qint64(v));
    } else if (id.isString()) {
        const QString text = id.toString().trimmed();
        bool ok = !text.isEmpty();
        for (const QChar c : text)
            ok = ok && c.isDigit() && c.unicode() < 128;
        if (ok)
            digits = text;
    }
    if (digits.isEmpty())
        return {};
    return services().config.value(Config::StoreProduct) + digits;
}

void AppGalleryScreen::tapRow(int row)
{
    if (m_closed || m_pageLoading || m_storePage || row < 0 || row >= m_results.size())
        return; // a page is loading or open: the tap is ignored
    const QString address = productAddress(m_results.at(row));
    const QUrl url(address, QUrl::StrictMode);
    if (!Pictures::isWebAddress(url)) {
        display_alert(localizedText(u"Error"_s),
                      localizedText(u"This program has no store page."_s));
        return;
    }
    setSelectedRow(row);
    m_pageLoading = true;
    update_indicators(true);
    const LatestRequest::Ticket ticket = m_page.next();
    const QString name = m_rows.row(row).name;
    services().http.fetch(
        url, PageLimit, this,
        [this, ticket, address, name](const RawResponse &) {
            if (m_closed || !m_page.isCurrent(ticket))
                return;
            endPageLoad();
            auto *page = new BrowserScreen(services(), this);
            page->setLink(address);
            page->setUpOnce();
            m_storePage = page;
            setTitle(name.isEmpty() ? localizedText(u"More Apps"_s) : name);
            emit storePageChanged();
        },
        [this, ticket](const HttpError &error) {
            if (m_closed || !m_page.isCurrent(ticket))
                return;
            endPageLoad();
            qCInfo(lcShell).noquote() << u"Error: "_s + error.message;
            display_alert(localizedText(u"Error"_s), error.message);
        });
}

void AppGalleryScreen::endPageLoad()
{
    m_pageLoading = false;
    setSelectedRow(-1);
    update_indicators(m_searchesInFlight > 0);
}

void AppGalleryScreen::storePageDone()
{
    if (!m_storePage)
        return;
    BrowserScreen *page = m_storePage;
    m_storePage = nullptr;
    emit storePageChanged(); // the view lets go of the page first
    page->aboutToHide();
    page->deleteLater();
    setTitle(localizedText(u"More Apps"_s));
}

void AppGalleryScreen::done()
{
    if (m_storePage)
        storePageDone();
    else
        close();
}

void AppGalleryScreen::close()
{
    if (m_closed)
        return;
    m_closed = true;
    m_search.supersede();
    m_page.supersede();
    m_pageLoading = false;
    setSelectedRow(-1);
    update_indicators(false);
    storePageDone();
    if (services().navigator.presented() == this)
        services().navigator.dismiss(true);
}

void AppGalleryScreen::setSelectedRow(int row)
{
    if (m_selectedRow == row)
        return;
    m_selectedRow = row;
    emit selectedRowChanged();
}
