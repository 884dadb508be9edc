#include "UniversalWebView.h"

#include "ShellLog.h"
#include "services/Config.h"
#include "services/ProgressOverlay.h"
#include "services/Services.h"
#include "ui/Pictures.h"

using namespace Qt::StringLiterals;

namespace {
// What a log line may show of a refused address: its scheme and a short start
// (a javascript: or data: address can be long, and is not an address to show).
QString logged(const QUrl &url)
{
    // User info and query are cut because they can carry passwords or tokens that do not belong in
    // a log.
    const QString text = url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    return text.size() > 80 ? text.left(80) + u"…"_s : text;
}
} // namespace

UniversalWebView::UniversalWebView(Services &services, QObject *parent)
    : Screen(services, u"UniversalWebView"_s, u"Ironvale/Shell"_s, parent)
{
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, [this] { endLoading("time limit"); });
    // Esc or Cancel on the overlay: as if the load had passed its time limit.
    connect(&services.overlay, &ProgressOverlay::cancelRequested, this,
            [this] { endLoading("cancelled"); });
}

UniversalWebView::~UniversalWebView()
{
    // The overlay belongs to the services and outlives this screen, so it would stay up if a load
    // were still running.
    endLoading("closed");
}

bool UniversalWebView::isLoadable(const QUrl &url)
{
    return Pictures::isWebAddress(url);
}

void UniversalWebView::setLink(const QString &link)
{
    if (link == m_link)
        return;
    m_link = link;
    emit linkChanged();
}

QUrl UniversalWebView::pageUrl() const
{
    // Blanks around the address are forgiven, but strict mode makes a malformed one invalid where
    // the tolerant mode would repair it.
    const QUrl url(m_link.trimmed(), QUrl::StrictMode);
    return isLoadable(url) ? url : QUrl();
}

void UniversalWebView::setCanGoBack(bool can)
{
    if (can == m_canGoBack)
        return;
    m_canGoBack = can;
    emit historyChanged();
}

void UniversalWebView::setCanGoForward(bool can)
{
    if (can == m_canGoForward)
        return;
    m_canGoForward = can;
    emit historyChanged();
}

int UniversalWebView::loadLimitMs() const
{
    return services().config.browserLoadLimitSeconds() * 1000;
}

void UniversalWebView::viewDidLoad()
{
    Screen::viewDidLoad();
    qCInfo(lcShell).noquote() << u"self.link  = %1"_s.arg(m_link);
    ButtonState reply;
    reply.title = u"\u21A9"_s; // the system reply item
    setRightBarButton(reply, [this] { goBack(); });
    // An empty link is not logged, as nothing was refused.
    if (!m_link.isEmpty() && pageUrl().isEmpty())
        qCInfo(lcShell).noquote() << u"Not loading %1: only http and https addresses load"_s.arg(
            logged(QUrl(m_link)));
}

void UniversalWebView::viewWillDisappear()
{
    Screen::viewWillDisappear();
    // Closed, or hidden behind another screen or tab: the overlay must not stay.
    endLoading("hidden");
}

void UniversalWebView::goBack()
{
    if (m_canGoBack)
        emit goBackRequested();
}

void UniversalWebView::goForward()
{
    if (m_canGoForward)
        emit goForwardRequested();
}

void UniversalWebView::reload()
{
    if (!pageUrl().isEmpty())
        emit reloadRequested();
}

void UniversalWebView::didCommitNavigation()
{
    qCInfo(lcShell).noquote() << u"Start loading"_s;
    services().overlay.show(localizedText(u"Loading"_s));
    // A second commit during a load, such as a new page, emits no second loadingChanged but does
    // restart the time limit below.
    if (!m_loading) {
        m_loading = true;
        emit loadingChanged();
    }
    m_limit.start(loadLimitMs());
}

void UniversalWebView::didFinishNavigation()
{
    qCInfo(lcShell).noquote() << u"End loading"_s;
    endLoading("finished");
}

void UniversalWebView::didFailNavigation(const QString &error)
{
    qCInfo(lcShell).noquote() << u"Loading failed: %1"_s.arg(error);
    endLoading("failed");
}

void UniversalWebView::didStopNavigation()
{
    endLoading("stopped");
}

// May be called at any time and repeatedly: only the first call after a commit has an effect.
void UniversalWebView::endLoading(const char *why)
{
    m_limit.stop();
    // The overlay is shared, so without this check a screen that is not loading could dismiss one
    // put up by others.
    if (!m_loading)
        return; // this screen put no overlay up
    m_loading = false;
    services().overlay.dismiss();
    if (qstrcmp(why, "finished") != 0)
        qCInfo(lcShell).noquote() << u"Loading overlay dismissed: %1"_s.arg(QLatin1StringView(why));
    emit loadingChanged();
}

bool UniversalWebView::acceptNavigation(const QUrl &url, bool mainFrame)
{
    // Frames inside a page pass whatever their address; the rule covers the main frame only.
    if (!mainFrame || isLoadable(url))
        return true;
    qCInfo(lcShell).noquote() << u"Refused to load %1: only http and https addresses load"_s.arg(
        logged(url));
    return false;
}

bool UniversalWebView::acceptPermission(const QUrl &origin, int feature)
{
    // Only the host is logged, not the full address.
    qCInfo(lcShell).noquote()
        << u"Refused permission %1 to %2"_s.arg(feature).arg(origin.host());
    return false;
}
