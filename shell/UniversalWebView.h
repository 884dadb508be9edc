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
// and every later navigation or redirect of the main frame; new windows open
// here under the same rule. The loading overlay goes as soon as a load ends in
// any way, when the screen closes or hides, and after a time limit.
class UniversalWebView : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the screen factory")
    Q_PROPERTY(QString link READ link WRITE setLink NOTIFY linkChanged)
    // What the view loads: `link` when it is loadable, else empty (nothing loads).
    Q_PROPERTY(QUrl pageUrl READ pageUrl NOTIFY linkChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack WRITE setCanGoBack NOTIFY historyChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward WRITE setCanGoForward NOTIFY historyChanged)
public:
    explicit UniversalWebView(Services &services, QObject *parent = nullptr);
    ~UniversalWebView() override;

    // True only for an absolute http or https address with a host.
    static bool isLoadable(const QUrl &url);

    QString link() const { return m_link; }
    void setLink(const QString &link);
    QUrl pageUrl() const;
    bool isLoading() const { return m_loading; }
    bool canGoBack() const { return m_canGoBack; }
    void setCanGoBack(bool can);
    bool canGoForward() const { return m_canGoForward; }
    void setCanGoForward(bool can);
    // The overlay's time limit (the "browser.loadlimit" setting, seconds).
    int loadLimitMs() const;

    void viewDidLoad() override;
    void viewWillDisappear() override;

    // History and reload; goBack is the reply button. They do nothing when the
    // page has no history that way.
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void goForward();
    Q_INVOKABLE void reload();

    // What the engine reports, forwarded by the view.
    Q_INVOKABLE void didCommitNavigation();
    Q_INVOKABLE void didFinishNavigation();
    Q_INVOKABLE void didFailNavigation(const QString &error);
    Q_INVOKABLE void didStopNavigation();
    // Whether a navigation of the main frame (a link, a redirect, a new window)
    // may load; a refused one is logged. Other frames are not restricted.
    Q_INVOKABLE bool acceptNavigation(const QUrl &url, bool mainFrame = true);
    // Permission requests (location, camera, microphone, notifications) are refused.
    Q_INVOKABLE bool acceptPermission(const QUrl &origin, int feature);

signals:
    void linkChanged();
    void loadingChanged();
    void historyChanged();
    // To the view's engine.
    void goBackRequested();
    void goForwardRequested();
    void reloadRequested();

private:
    void endLoading(const char *why);

    QString m_link;
    bool m_loading = false;
    bool m_canGoBack = false;
    bool m_canGoForward = false;
    QTimer m_limit;
};
