#include "BrowserScreen.h"

#include "ShellLog.h"
#include "services/Config.h"
#include "services/MenuPresenter.h"
#include "services/Services.h"
#include "services/SystemServices.h"
#include "ui/Pictures.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {
// What a log line or a notice may show of an address: no user information nor
// query, and a short start (a javascript: or data: address can be long).
QString shortened(const QUrl &url)
{
    const QString text = url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    return text.size() > 80 ? text.left(80) + u"…"_s : text;
}

// A page title fit for the navigation bar: one line, not too long.
constexpr qsizetype MaxTitle = 120;
} // namespace

BrowserScreen::BrowserScreen(Services &services, QObject *parent)
    : Screen(services, u"BrowserScreen"_s, u"Ironvale/Shell"_s, parent)
{
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, [this] { endLoading("time limit"); });
}

BrowserScreen::~BrowserScreen() = default;

bool BrowserScreen::isLoadable(const QUrl &url)
{
    return Pictures::isWebAddress(url);
}

bool BrowserScreen::isRefused(const QUrl &url)
{
    static const QStringList refused = {
        u"file"_s, u"data"_s, u"javascript"_s, u"qrc"_s, u"about"_s, u"blob"_s,
        u"filesystem"_s, u"view-source"_s, u"chrome"_s, u"devtools"_s, u"ftp"_s,
        u"http"_s, u"https"_s, // what is left of them is no address (no host)
    };
    return !url.isValid() || url.scheme().isEmpty() || refused.contains(url.scheme().toLower());
}

void BrowserScreen::setLink(const QString &link)
{
    if (link == m_link)
        return;
    m_link = link;
    emit linkChanged();
}

QUrl BrowserScreen::pageUrl() const
{
    const QUrl url(m_link.trimmed(), QUrl::StrictMode);
    return isLoadable(url) ? url : QUrl();
}

void BrowserScreen::setProgress(int percent)
{
    percent = qBound(0, percent, 100);
    if (percent == m_progress)
        return;
    m_progress = percent;
    emit loadingChanged();
}

void BrowserScreen::setCanGoBack(bool can)
{
    if (can == m_canGoBack)
        return;
    m_canGoBack = can;
    emit historyChanged();
}

void BrowserScreen::setCanGoForward(bool can)
{
    if (can == m_canGoForward)
        return;
    m_canGoForward = can;
    emit historyChanged();
}

void BrowserScreen::setNotice(const QString &notice)
{
    if (notice == m_notice)
        return;
    m_notice = notice;
    emit noticeChanged();
}

int BrowserScreen::loadLimitMs() const
{
    return services().config.browserLoadLimitSeconds() * 1000;
}

void BrowserScreen::setUp()
{
    Screen::setUp();
    qCInfo(lcShell).noquote() << u"self.link  = %1"_s.arg(m_link);
    ButtonState reply;
    reply.title = u"\u21A9"_s; // the system reply item
    setRightBarButton(reply, [this] { goBack(); });
    m_address = pageUrl();
    if (!m_address.isEmpty()) {
        setTitle(m_address.host());
        return;
    }
    if (m_link.trimmed().isEmpty())
        return;
    const QUrl url(m_link.trimmed(), QUrl::StrictMode);
    qCInfo(lcShell).noquote() << u"Not loading %1: only http and https addresses load"_s.arg(
        shortened(url));
    if (isRefused(url))
        refuse(url);
    else
        handOver(url);
}

void BrowserScreen::aboutToHide()
{
    Screen::aboutToHide();
    endLoading("hidden");
}

void BrowserScreen::goBack()
{
    if (m_canGoBack)
        emit goBackRequested();
}

void BrowserScreen::goForward()
{
    if (m_canGoForward)
        emit goForwardRequested();
}

void BrowserScreen::reload()
{
    if (!pageUrl().isEmpty())
        emit reloadRequested();
}

void BrowserScreen::stop()
{
    if (m_loading)
        emit stopRequested();
}

void BrowserScreen::openInSystemBrowser()
{
    const QUrl url = isLoadable(m_address) ? m_address : pageUrl();
    if (!url.isEmpty())
        handOver(url);
}

void BrowserScreen::copyAddress()
{
    const QUrl url = isLoadable(m_address) ? m_address : pageUrl();
    if (!url.isEmpty())
        services().system.copyToClipboard(url.toString(QUrl::FullyEncoded));
}

void BrowserScreen::showContextMenu(const QUrl &linkUrl, const QString &selectedText, qreal x,
                                       qreal y)
{
    QPointer<BrowserScreen> self(this);
    const auto item = [this](const char16_t *text, bool enabled, std::function<void()> action) {
        return MenuItem{localizedText(QString::fromUtf16(text)), {}, std::move(action), enabled};
    };
    MenuPresenter::Request menu;
    menu.anchor = MenuPresenter::Popover;
    menu.anchorRect = QRectF(x, y, 1, 1);
    menu.owner = this;
    menu.items = {
        item(u"Back", m_canGoBack, [self] { if (self) self->goBack(); }),
        item(u"Forward", m_canGoForward, [self] { if (self) self->goForward(); }),
        item(u"Reload", !pageUrl().isEmpty(), [self] { if (self) self->reload(); }),
    };
    if (!selectedText.isEmpty()) {
        menu.items.append(item(u"Copy", true, [self, selectedText] {
            if (self)
                self->services().system.copyToClipboard(selectedText);
        }));
    }
    if (isLoadable(linkUrl)) {
        menu.items.append(item(u"Copy link", true, [self, linkUrl] {
            if (self)
                self->services().system.copyToClipboard(linkUrl.toString(QUrl::FullyEncoded));
        }));
        menu.items.append(item(u"Link in browser", true, [self, linkUrl] {
            if (self)
                self->handOver(linkUrl);
        }));
    }
    menu.items.append(item(u"Copy address", true, [self] { if (self) self->copyAddress(); }));
    menu.items.append(item(u"Open in browser", true,
                           [self] { if (self) self->openInSystemBrowser(); }));
    services().menus.present(std::move(menu));
}

void BrowserScreen::didCommitNavigation()
{
    qCInfo(lcShell).noquote() << u"Start loading"_s;
    setNotice({});
    if (!m_loading) {
        m_loading = true;
        emit loadingChanged();
    }
    m_limit.start(loadLimitMs());
}

void BrowserScreen::pageLoaded()
{
    qCInfo(lcShell).noquote() << u"End loading"_s;
    endLoading("finished");
}

void BrowserScreen::didFailNavigation(const QString &error)
{
    qCInfo(lcShell).noquote() << u"Loading failed: %1"_s.arg(error);
    endLoading("failed");
}

void BrowserScreen::didStopNavigation()
{
    endLoading("stopped");
}

void BrowserScreen::didChangeTitle(const QString &title)
{
    QString line = title.simplified();
    if (line.size() > MaxTitle)
        line = line.left(MaxTitle) + u"…"_s;
    setTitle(line.isEmpty() ? m_address.host() : line);
}

void BrowserScreen::didChangeUrl(const QUrl &url)
{
    if (url == m_address || !isLoadable(url))
        return;
    m_address = url;
    emit addressChanged();
}

void BrowserScreen::endLoading(const char *why)
{
    m_limit.stop();
    if (!m_loading)
        return;
    m_loading = false;
    m_progress = 0;
    if (qstrcmp(why, "finished") != 0)
        qCInfo(lcShell).noquote() << u"Loading ended: %1"_s.arg(QLatin1StringView(why));
    emit loadingChanged();
}

bool BrowserScreen::acceptNavigation(const QUrl &url, bool mainFrame)
{
    if (!mainFrame || isLoadable(url))
        return true;
    if (isRefused(url))
        refuse(url);
    else
        handOver(url);
    return false;
}

bool BrowserScreen::acceptNewWindow(const QUrl &url, bool userInitiated)
{
    if (!userInitiated) {
        qCInfo(lcShell).noquote() << u"Refused a window the page opened by itself: %1"_s.arg(
            shortened(url));
        return false;
    }
    return acceptNavigation(url, true);
}

void BrowserScreen::refuse(const QUrl &url)
{
    qCInfo(lcShell).noquote() << u"Refused to load %1: only http and https addresses load"_s.arg(
        shortened(url));
    setNotice(localizedText(u"This address is not opened in the app: %1"_s).arg(shortened(url)));
}

void BrowserScreen::handOver(const QUrl &url)
{
    qCInfo(lcShell).noquote() << u"Handed to the system: a %1: link"_s.arg(url.scheme());
    QPointer<BrowserScreen> self(this);
    services().system.openUrl(url, [self, url](bool ok) {
        if (!ok && self)
            self->setNotice(self->localizedText(u"No program on this system opens %1"_s)
                                .arg(shortened(url)));
    });
}

bool BrowserScreen::acceptPermission(const QUrl &origin, int feature)
{
    qCInfo(lcShell).noquote()
        << u"Refused permission %1 to %2"_s.arg(feature).arg(origin.host());
    return false;
}
