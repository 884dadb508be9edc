// The in-app browser in the application window, against the demo backend's
// pages: a page that loads slowly blocks nothing (back and the tabs work, its
// progress is a thin bar), the tool bar works the page, links of other kinds
// go to the system, refused ones say so on the page; Esc on a store page of
// the More-apps gallery goes back to its list.
#include "AppGalleryScreen.h"
#include "FeedsScreens.h"
#include "services/MenuPresenter.h"
#include "BrowserScreen.h"
#include "WindowHarness.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QtQml/QQmlExtensionPlugin>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

Q_IMPORT_QML_PLUGIN(Ironvale_CorePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_FeedsPlugin)

using namespace Qt::StringLiterals;

class TestBrowser : public QObject, public WindowHarness
{
    Q_OBJECT

    // The first visible item under `root` whose accessible name (TapArea `name`) is `name`.
    QQuickItem *control(QQuickItem *root, const QString &name) const
    {
        const auto found = visibleItems(root, [&](QQuickItem *i) {
            return i->property("name").toString() == name && i->inherits("QQuickMouseArea");
        });
        return found.isEmpty() ? nullptr : found.first();
    }
    // The open drop-down menu's entry `name`.
    QQuickItem *menuEntry(const QString &name) const
    {
        const auto found = visibleItems(window->contentItem(), [&](QQuickItem *i) {
            return i->property("name").toString() == name && i->inherits("QQuickMouseArea")
                   && i->property("role").toInt() == QAccessible::MenuItem;
        });
        return found.isEmpty() ? nullptr : found.first();
    }
    BrowserScreen *openPage(const QString &path)
    {
        auto *page = qobject_cast<BrowserScreen *>(t->factory.create(u"BrowserScreen"_s, *services));
        page->setProperty("link", QString(server->baseUrl().toString() + path));
        t->navigator.pushOnTab(0, page);
        return page;
    }
    QQuickItem *webView() const
    {
        const auto views = visibleItems(page(0), [](QQuickItem *i) { return i->inherits("QQuickWebEngineView"); });
        return views.isEmpty() ? nullptr : views.first();
    }
    void runScript(const QString &script)
    {
        QQuickItem *web = webView();
        QVERIFY(web);
        QVERIFY(QMetaObject::invokeMethod(web, "runJavaScript", Q_ARG(QString, script)));
    }
    // Runs `script` on the page and waits until it has run (it marks the title).
    void runScriptAndWait(BrowserScreen *browser, const QString &script)
    {
        runScript(script + u"; document.title = document.title + ' [ran]';"_s);
        QTRY_VERIFY_WITH_TIMEOUT(browser->title().endsWith(u"[ran]"_s), 10000);
    }
    // Clicks, with the mouse, the page's first link `selector` finds: the page
    // first lays it over its top left corner.
    void clickLink(BrowserScreen *browser, const QString &selector)
    {
        runScriptAndWait(browser, u"var a = document.querySelector('%1'); a.style.position = 'fixed';"
                                  u" a.style.left = '0'; a.style.top = '0'; a.style.width = '300px';"
                                  u" a.style.height = '120px'; a.style.display = 'block';"
                                  u" a.style.zIndex = '9999'; a.style.background = 'white'"_s.arg(selector));
        QQuickItem *web = webView();
        QTest::mouseClick(window, Qt::LeftButton, {}, web->mapToScene(QPointF(40, 40)).toPoint());
    }

private slots:
    void init()
    {
        startWindow({registerFeedsScreens});
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        settle();
    }
    void cleanup()
    {
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
        server->clearFaults();
        stopWindow();
    }

    // A slow page: no overlay, a thin bar; the back button and the tabs work
    // while it loads.
    void slowPageBlocksNothing()
    {
        QVERIFY(server->addFault(u"route=/web/blog;kind=delay;ms=4000"_s));
        for (const bool viaTabs : {false, true}) {
            tap(control(page(0), u"Fan blog"_s));
            QTRY_VERIFY(qobject_cast<BrowserScreen *>(t->navigator.top(0)));
            auto *browser = qobject_cast<BrowserScreen *>(t->navigator.top(0));
            QTRY_VERIFY_WITH_TIMEOUT(browser->isLoading(), 10000);
            QVERIFY(!t->overlay.isVisible());
            QQuickItem *bar = named(u"pageProgress"_s);
            QVERIFY(bar && bar->isVisible());
            QCOMPARE(bar->height(), 3.0);
            if (viaTabs) {
                tapTab(1); // another tab, while the page loads
                QCOMPARE(t->navigator.currentTab(), 1);
            } else {
                tap(control(page(0), u"Back"_s)); // the navigation bar's
                QTRY_COMPARE(stack(0).size(), 1);
                settle();
            }
        }
    }

    // The tool bar: the title of the page, back and forward through its
    // history, its address copied and opened outside.
    void toolBarWorksThePage()
    {
        BrowserScreen *browser = openPage(u"/web/links"_s);
        QTRY_VERIFY_WITH_TIMEOUT(webView() && !browser->isLoading() && browser->title().contains(u"Links"_s), 20000);
        QVERIFY(showsText(page(0), u"Ironvale — Links of every kind"_s));
        QQuickItem *back = control(page(0), u"Back"_s);
        QVERIFY(back);
        QVERIFY(!browser->canGoBack());

        clickLink(browser, u"a[href=\"/web/official\"]"_s);
        QTRY_VERIFY_WITH_TIMEOUT(browser->title().contains(u"Official"_s) && !browser->isLoading(), 20000);
        QTRY_VERIFY(browser->canGoBack());
        settle();
        tap(named(u"browserBackTap"_s));
        QTRY_VERIFY_WITH_TIMEOUT(browser->title().contains(u"Links"_s), 20000);
        QTRY_VERIFY(browser->canGoForward());
        settle();
        tap(named(u"browserForwardTap"_s));
        QTRY_VERIFY_WITH_TIMEOUT(browser->title().contains(u"Official"_s), 20000);

        // A right click: the program's own menu, whose entries all work.
        QQuickItem *web = webView();
        QTest::mouseClick(window, Qt::RightButton, {}, web->mapToScene(QPointF(web->width() / 2, web->height() - 20)).toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(t->menus.isOpen(), 10000);
        QStringList entries;
        for (const MenuItem &item : t->menus.request().items)
            entries << item.text;
        QVERIFY2(entries.contains(u"Open in browser"_s), qPrintable(entries.join(u'|')));
        // The rows are there, and drawn once, before the picture and the tap.
        QTRY_VERIFY(menuEntry(u"Reload"_s));
        QSignalSpy drawnOnce(window, &QQuickWindow::frameSwapped);
        window->update();
        QVERIFY(drawnOnce.wait());
        const QString shots = qEnvironmentVariable("IRONVALE_VIEW_SHOTS");
        if (!shots.isEmpty())
            window->grabWindow().save(QDir(shots).filePath(u"browser-menu.png"_s));
        QSignalSpy loads(browser, &BrowserScreen::loadingChanged);
        tap(menuEntry(u"Reload"_s));
        QVERIFY(!t->menus.isOpen());
        QTRY_VERIFY_WITH_TIMEOUT(loads.size() >= 2 && !browser->isLoading(), 20000); // loaded again

        tap(named(u"browserCopyTap"_s));
        QCOMPARE(t->system.clipboard.size(), 1);
        QCOMPARE(t->system.clipboard.first().first, server->baseUrl().toString() + u"/web/official"_s);
        tap(named(u"browserOutsideTap"_s));
        QCOMPARE(t->system.openedUrls, (QList<QUrl>{QUrl(server->baseUrl().toString() + u"/web/official"_s)}));
        QCOMPARE(stack(0).size(), 2);
    }

    // A mail link goes to the system (a plain note when nothing takes it); a
    // window the page opens by itself is refused; an address that is no web
    // page is refused, and the page says so.
    void linksOfOtherKinds()
    {
        BrowserScreen *browser = openPage(u"/web/links"_s);
        QTRY_VERIFY_WITH_TIMEOUT(webView() && !browser->isLoading() && browser->title().contains(u"Links"_s), 20000);
        t->system.openResult = false;
        clickLink(browser, u"a[href^=\"mailto:\"]"_s);
        QTRY_COMPARE_WITH_TIMEOUT(t->system.openedUrls.size(), 1, 10000);
        QCOMPARE(t->system.openedUrls.first().scheme(), u"mailto"_s);
        QTRY_VERIFY(showsText(page(0), u"No program on this system opens mailto:someone@example.com"_s));
        QVERIFY(browser->title().contains(u"Links"_s));

        runScriptAndWait(browser, u"window.open('"_s + server->baseUrl().toString() + u"/web/twitter')"_s);
        runScriptAndWait(browser, u"void 0"_s); // one more round: a window let through would load by now
        QTRY_VERIFY_WITH_TIMEOUT(!browser->isLoading(), 10000);
        QCOMPARE(browser->address().path(), u"/web/links"_s);
        QVERIFY(browser->title().contains(u"Links"_s));
        QCOMPARE(stack(0).size(), 2);
        QCOMPARE(t->system.openedUrls.size(), 1);

        t->navigator.pop(0);
        settle();
        auto *refused = qobject_cast<BrowserScreen *>(t->factory.create(u"BrowserScreen"_s, *services));
        refused->setProperty("link", u"file:///etc/passwd"_s);
        t->navigator.pushOnTab(0, refused);
        settle();
        QVERIFY(showsText(page(0), u"This address is not opened in the app: file:///etc/passwd"_s));
        QCOMPARE(t->system.openedUrls.size(), 1);
    }

    // Esc on a program's store page goes back to the gallery's list, one page;
    // Esc on the list closes the gallery.
    void escOnAStorePageGoesBackOnePage()
    {
        QVERIFY(tapMenuEntry(u"More Apps"_s));
        QTRY_VERIFY(qobject_cast<AppGalleryScreen *>(t->navigator.presented()));
        auto *gallery = qobject_cast<AppGalleryScreen *>(t->navigator.presented());
        QTRY_VERIFY_WITH_TIMEOUT(gallery->rowCount() > 0 && !gallery->indicatorsOn(), 20000);
        settle();
        gallery->tapRow(0);
        QTRY_VERIFY_WITH_TIMEOUT(gallery->storePage(), 20000);
        settle();
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!gallery->storePage());
        QCOMPARE(t->navigator.presented(), gallery);
        settle();
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!t->navigator.presented());
    }

private:
    bool tapMenuEntry(const QString &entry)
    {
        QQuickItem *menu = control(page(0), u"Menu"_s);
        if (!menu)
            return false;
        tap(menu);
        if (!QTest::qWaitFor([this] { return t->menus.isOpen(); }))
            return false;
        if (!QTest::qWaitFor([this, &entry] { return menuEntry(entry) != nullptr; }))
            return false;
        QQuickItem *row = menuEntry(entry);
        tap(row);
        return true;
    }
};

int main(int argc, char *argv[])
{
    QtWebEngineQuick::initialize();
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --no-sandbox");
    QGuiApplication app(argc, argv);
    TestBrowser test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_browser.moc"
