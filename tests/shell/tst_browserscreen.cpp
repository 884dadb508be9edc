// The in-app browser's rules, without a web engine: which addresses load,
// which go to the system and which are refused, the loading bar through every
// ending of a load (never the blocking overlay), popups, the history button,
// the tool bar's and the context menu's entries.
#include "ShellScreens.h"
#include "TestServices.h"
#include "BrowserScreen.h"
#include "services/Config.h"
#include "services/MenuPresenter.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
struct Browser
{
    explicit Browser(const QString &link = u"https://blog.example/"_s)
    {
        registerShellScreens(t.factory);
        page = qobject_cast<BrowserScreen *>(t.factory.create(u"BrowserScreen"_s, t.services));
        page->setProperty("link", link);
        t.navigator.setRoot(0, new Screen(t.services, u"Root"_s, u"Ironvale/Core"_s));
        t.navigator.push(page, false);
    }
    TestServices t;
    BrowserScreen *page = nullptr;
};
} // namespace

class TestBrowserScreen : public QObject
{
    Q_OBJECT
private slots:
    void addresses_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("goes"); // load, system (another program) or refused
        QTest::newRow("http") << u"http://blog.example/a?b=1"_s << u"load"_s;
        QTest::newRow("https") << u"https://blog.example/"_s << u"load"_s;
        QTest::newRow("upper-case scheme") << u"HTTPS://blog.example/"_s << u"load"_s;
        QTest::newRow("relative") << u"/web/blog"_s << u"refused"_s;
        QTest::newRow("no host") << u"https:///path"_s << u"refused"_s;
        QTest::newRow("file") << u"file:///etc/passwd"_s << u"refused"_s;
        QTest::newRow("javascript") << u"javascript:alert(1)"_s << u"refused"_s;
        QTest::newRow("data") << u"data:text/html,<b>x</b>"_s << u"refused"_s;
        QTest::newRow("qrc") << u"qrc:/qt/qml/Ironvale/App/Main.qml"_s << u"refused"_s;
        QTest::newRow("not an address") << u"http://exa mple.com/"_s << u"refused"_s;
        QTest::newRow("mailto") << u"mailto:someone@example.com"_s << u"system"_s;
        QTest::newRow("telephone") << u"tel:+15550100"_s << u"system"_s;
    }
    void addresses()
    {
        QFETCH(QString, link);
        QFETCH(QString, goes);
        const bool loads = goes == u"load"_s;
        // As the first page.
        {
            Browser b(link);
            QCOMPARE(b.page->link(), link);
            QCOMPARE(b.page->pageUrl().isEmpty(), !loads);
            QCOMPARE(b.t.system.openedUrls.size(), goes == u"system"_s ? 1 : 0);
            QCOMPARE(b.page->notice().isEmpty(), goes != u"refused"_s);
        }
        // As a later navigation or redirect of the page, and a window the user opened.
        Browser b;
        QVERIFY(b.page->notice().isEmpty());
        QCOMPARE(b.page->acceptNavigation(QUrl(link), true), loads);
        QCOMPARE(b.page->acceptNewWindow(QUrl(link), true), loads);
        QCOMPARE(b.t.system.openedUrls.size(), goes == u"system"_s ? 2 : 0);
        if (goes == u"system"_s)
            QCOMPARE(b.t.system.openedUrls.first(), QUrl(link));
        QCOMPARE(b.page->notice().isEmpty(), goes != u"refused"_s);
        // Frames inside a page are not the page: they are left to it.
        QVERIFY(b.page->acceptNavigation(QUrl(link), false));
    }

    // A link nothing on the system takes: the page says so, in plain words.
    void linkNothingOpens()
    {
        Browser b;
        b.t.system.openResult = false;
        QVERIFY(!b.page->acceptNavigation(QUrl(u"mailto:someone@example.com"_s), true));
        QCOMPARE(b.page->notice(), u"No program on this system opens mailto:someone@example.com"_s);
        b.page->didCommitNavigation(); // the next page clears it
        QVERIFY(b.page->notice().isEmpty());
    }

    // A window the page opens by itself (no click) is refused, even to a web address.
    void popupWithoutClickRefused()
    {
        Browser b;
        QVERIFY(!b.page->acceptNewWindow(QUrl(u"https://ads.example/"_s), false));
        QVERIFY(!b.page->acceptNewWindow(QUrl(u"mailto:someone@example.com"_s), false));
        QVERIFY(b.t.system.openedUrls.isEmpty());
        QVERIFY(b.page->acceptNewWindow(QUrl(u"https://blog.example/next"_s), true));
    }

    void overlay_data()
    {
        QTest::addColumn<QString>("steps"); // c commit, f finish, x fail, s stop, p pop, h hide, t time limit
        QTest::addColumn<bool>("shownAfterCommit");
        QTest::newRow("commit then finish") << u"cf"_s << true;
        QTest::newRow("commit then fail") << u"cx"_s << true;
        QTest::newRow("commit then stop") << u"cs"_s << true;
        QTest::newRow("close while loading") << u"cp"_s << true;
        QTest::newRow("hidden behind another tab") << u"ch"_s << true;
        QTest::newRow("time limit") << u"ct"_s << true;
        QTest::newRow("fail before commit") << u"xc f"_s << true;
        QTest::newRow("a second page after the first") << u"cfcf"_s << true;
    }
    void overlay()
    {
        QFETCH(QString, steps);
        Browser b;
        b.t.config.set(Config::BrowserLoadLimit, u"1"_s);
        QCOMPARE(b.page->loadLimitMs(), 1000);
        for (const QChar step : steps) {
            switch (step.unicode()) {
            case 'c':
                b.page->didCommitNavigation();
                b.page->setProgress(40);
                QVERIFY(!b.t.overlay.isVisible()); // the bar shows it: nothing blocks the window
                QVERIFY(b.page->isLoading());
                QCOMPARE(b.page->progress(), 40);
                break;
            case 'f': b.page->pageLoaded(); break;
            case 'x': b.page->didFailNavigation(u"net::ERR_NAME_NOT_RESOLVED"_s); break;
            case 's': b.page->didStopNavigation(); break;
            case 'p': b.t.navigator.pop(); break;
            case 'h':
                b.t.navigator.setRoot(1, new Screen(b.t.services, u"Other"_s, u"Ironvale/Core"_s));
                b.t.navigator.setCurrentTab(1);
                break;
            case 't': QTRY_VERIFY_WITH_TIMEOUT(!b.page->isLoading(), 3000); break;
            default: break;
            }
        }
        QVERIFY(!b.t.overlay.isVisible());
        if (b.t.navigator.top(0) == b.page) {
            QVERIFY(!b.page->isLoading());
            QCOMPARE(b.page->progress(), 0);
        }
    }

    void overlayOfAnotherScreenIsLeftAlone()
    {
        Browser b;
        b.t.overlay.show(u"Someone else's"_s);
        b.page->didCommitNavigation();
        b.page->didFailNavigation(u"failed"_s);
        b.t.navigator.pop();
        QVERIFY(b.t.overlay.isVisible());
    }

    // The page's title names the screen; the address shown follows the page.
    void titleAndAddress()
    {
        Browser b(u"https://blog.example/"_s);
        QCOMPARE(b.page->title(), u"blog.example"_s);
        b.page->didChangeTitle(u"  Ironvale\n Blog "_s);
        QCOMPARE(b.page->title(), u"Ironvale Blog"_s);
        b.page->didChangeTitle(QString());
        QCOMPARE(b.page->title(), u"blog.example"_s);
        b.page->didChangeUrl(QUrl(u"https://blog.example/post/2"_s));
        QCOMPARE(b.page->address(), QUrl(u"https://blog.example/post/2"_s));
        b.page->didChangeUrl(QUrl(u"about:blank"_s)); // not an address to show
        QCOMPARE(b.page->address(), QUrl(u"https://blog.example/post/2"_s));

        b.page->copyAddress();
        QCOMPARE(b.t.system.clipboard.size(), 1);
        QCOMPARE(b.t.system.clipboard.first().first, u"https://blog.example/post/2"_s);
        b.page->openInSystemBrowser();
        QCOMPARE(b.t.system.openedUrls, (QList<QUrl>{QUrl(u"https://blog.example/post/2"_s)}));
    }

    // Stop only while a page loads; reload only with a page.
    void reloadAndStop()
    {
        Browser b;
        QSignalSpy stop(b.page, &BrowserScreen::stopRequested);
        QSignalSpy reload(b.page, &BrowserScreen::reloadRequested);
        b.page->stop();
        QCOMPARE(stop.size(), 0);
        b.page->didCommitNavigation();
        b.page->stop();
        QCOMPARE(stop.size(), 1);
        b.page->reload();
        QCOMPARE(reload.size(), 1);
        Browser none(u"file:///etc/passwd"_s);
        QSignalSpy nothing(none.page, &BrowserScreen::reloadRequested);
        none.page->reload();
        QCOMPARE(nothing.size(), 0);
    }

    // The context menu holds only entries that work: no saving, no source view.
    void contextMenu_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QStringList>("entries");
        const QStringList page{u"Back"_s, u"Forward"_s, u"Reload"_s};
        const QStringList outside{u"Copy address"_s, u"Open in browser"_s};
        QTest::newRow("on the page") << QString() << QString() << page + outside;
        QTest::newRow("on a selection") << QString() << u"tanks"_s << page + QStringList{u"Copy"_s} + outside;
        QTest::newRow("on a link")
            << u"https://blog.example/next"_s << QString()
            << page + QStringList{u"Copy link"_s, u"Link in browser"_s} + outside;
        QTest::newRow("on a mail link") << u"mailto:someone@example.com"_s << QString() << page + outside;
    }
    void contextMenu()
    {
        QFETCH(QString, link);
        QFETCH(QString, selection);
        QFETCH(QStringList, entries);
        Browser b;
        b.page->showContextMenu(QUrl(link), selection, 40, 60);
        QVERIFY(b.t.menus.isOpen());
        QStringList shown;
        for (const MenuItem &item : b.t.menus.request().items)
            shown << item.text;
        QCOMPARE(shown, entries);
        QCOMPARE(b.t.menus.request().anchorRect.topLeft(), QPointF(40, 60));
        b.t.menus.choose(int(entries.indexOf(u"Copy address"_s)));
        QCOMPARE(b.t.system.clipboard.value(0).first, u"https://blog.example/"_s);
        if (!selection.isEmpty()) {
            b.page->showContextMenu(QUrl(link), selection, 40, 60);
            b.t.menus.choose(int(entries.indexOf(u"Copy"_s)));
            QCOMPARE(b.t.system.clipboard.value(1).first, selection);
        }
    }

    void replyButtonGoesBack()
    {
        Browser b;
        QSignalSpy back(b.page, &BrowserScreen::goBackRequested);
        QVERIFY(b.page->hasRightBarButton());
        // The first page: nothing to go back to.
        b.page->triggerBarButton(1);
        QCOMPARE(back.size(), 0);
        b.page->setCanGoBack(true);
        b.page->triggerBarButton(1);
        QCOMPARE(back.size(), 1);
    }

    void permissionsRefused()
    {
        Browser b;
        for (int feature = 0; feature < 8; ++feature)
            QVERIFY(!b.page->acceptPermission(QUrl(u"https://blog.example"_s), feature));
    }
};

QTEST_MAIN(TestBrowserScreen)
#include "tst_browserscreen.moc"
