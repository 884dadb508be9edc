#pragma once

#include "ui/Screen.h"

#include <QString>
#include <QTimer>
#include <QUrl>

class Services;

// One web page inside the program: the main menu's blog and social pages, and
// the pages the feed lists, feed readers and guides open. The opener sets
// `link` (QObject::setProperty("link", address)) before pushing the screen.
//
// The screen holds the rules; its view (a web engine) only forwards what the
// engine reports. Only absolute http and https addresses load: the first page
// and every later navigation or redirect of the main frame; new windows the
// user opened load here under the same rule, others are refused. Links of
// other kinds (mail, telephone, …) go to the system; the ones that must never
// leave the page (file, data, script, resources) are refused, and the page
// says so. While a page loads, the view shows its progress as a thin bar and
// nothing blocks the window: back, the tabs and the page stay usable.
class BrowserScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the screen factory")
    Q_PROPERTY(QString link READ link WRITE setLink NOTIFY linkChanged)
    // What the view loads: `link` when it is loadable, else empty (nothing loads).
    Q_PROPERTY(QUrl pageUrl READ pageUrl NOTIFY linkChanged)
    Q_PROPERTY(bool hasPage READ hasPage NOTIFY linkChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)
    // The page's load progress, 0 to 100, while it loads.
    Q_PROPERTY(int progress READ progress WRITE setProgress NOTIFY loadingChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack WRITE setCanGoBack NOTIFY historyChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward WRITE setCanGoForward NOTIFY historyChanged)
    // The address of the page shown (after redirects and history moves).
    Q_PROPERTY(QUrl address READ address NOTIFY addressChanged)
    // A plain sentence over the page: a refused address, a link the system
    // could not open. Empty when there is nothing to say.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
public:
    explicit BrowserScreen(Services &services, QObject *parent = nullptr);
    ~BrowserScreen() override;

    // True only for an absolute http or https address with a host.
    static bool isLoadable(const QUrl &url);
    // Addresses that never leave the page nor load: local files, inline data
    // and scripts, the program's own resources, the engine's own pages, web
    // addresses without a host (asked of an address that does not load).
    static bool isRefused(const QUrl &url);

    QString link() const { return m_link; }
    void setLink(const QString &link);
    QUrl pageUrl() const;
    bool hasPage() const { return !pageUrl().isEmpty(); }
    bool isLoading() const { return m_loading; }
    int progress() const { return m_progress; }
    void setProgress(int percent);
    bool canGoBack() const { return m_canGoBack; }
    void setCanGoBack(bool can);
    bool canGoForward() const { return m_canGoForward; }
    void setCanGoForward(bool can);
    QUrl address() const { return m_address; }
    QString notice() const { return m_notice; }
    // The loading bar's time limit (the "browser.loadlimit" setting, seconds).
    int loadLimitMs() const;

    void setUp() override;
    void aboutToHide() override;

    // History and reload; goBack is the reply button. They do nothing when the
    // page has no history that way.
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void goForward();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void stop();
    // The page shown, outside the app / its address on the clipboard.
    Q_INVOKABLE void openInSystemBrowser();
    Q_INVOKABLE void copyAddress();
    // The page's context menu at (x, y) in window coordinates: history,
    // reload, copying the selection or the link, the link or page outside.
    Q_INVOKABLE void showContextMenu(const QUrl &linkUrl, const QString &selectedText, qreal x, qreal y);

    // What the engine reports, forwarded by the view.
    Q_INVOKABLE void didCommitNavigation();
    Q_INVOKABLE void pageLoaded();
    Q_INVOKABLE void didFailNavigation(const QString &error);
    Q_INVOKABLE void didStopNavigation();
    Q_INVOKABLE void didChangeTitle(const QString &title);
    Q_INVOKABLE void didChangeUrl(const QUrl &url);
    // Whether a navigation of the main frame (a link, a redirect) may load. A
    // link of another kind goes to the system; a refused one is logged and
    // the page says so. Other frames are not restricted.
    Q_INVOKABLE bool acceptNavigation(const QUrl &url, bool mainFrame = true);
    // Whether a new window may open (here): only one the user asked for, by a
    // click, under the rule of acceptNavigation.
    Q_INVOKABLE bool acceptNewWindow(const QUrl &url, bool userInitiated);
    // Permission requests (location, camera, microphone, notifications) are refused.
    Q_INVOKABLE bool acceptPermission(const QUrl &origin, int feature);

signals:
    void linkChanged();
    void loadingChanged();
    void historyChanged();
    void addressChanged();
    void noticeChanged();
    // To the view's engine.
    void goBackRequested();
    void goForwardRequested();
    void reloadRequested();
    void stopRequested();
    void copySelectionRequested();

private:
    void endLoading(const char *why);
    void setNotice(const QString &notice);
    // An address for another program (the system browser, mail, telephone,
    // …): to the system; the page says so when nothing takes it.
    void handOver(const QUrl &url);
    // Refuses `url`, on the page and in the log.
    void refuse(const QUrl &url);

    QString m_link;
    bool m_loading = false;
    int m_progress = 0;
    bool m_canGoBack = false;
    bool m_canGoForward = false;
    QUrl m_address;
    QString m_notice;
    QTimer m_limit;
};
