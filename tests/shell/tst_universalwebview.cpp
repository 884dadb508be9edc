// The in-app browser's rules, without a web engine: which addresses load, the
// loading overlay through every ending of a load, and the history button.
#include "ShellScreens.h"
#include "TestServices.h"
#include "UniversalWebView.h"
#include "services/Config.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A browser page pushed over a plain root screen in tab 0, so that pop() has a screen to return
// to. The page starts with a given link and no load under way; the tests play the web engine's
// part by calling its navigation methods.
struct Browser
{
    explicit Browser(const QString &link = u"https://blog.example/"_s)
    {
        // The factory can create the page by name only after the shell screens are registered.
        registerShellScreens(t.factory);
        page = qobject_cast<UniversalWebView *>(t.factory.create(u"UniversalWebView"_s, t.services));
        // Set before the push, so the page already has its address when it comes on screen.
        page->setProperty("link", link);
        t.navigator.setRoot(0, new Screen(t.services, u"Root"_s, u"Ironvale/Core"_s));
        t.navigator.push(page, false);
    }
    TestServices t;
    UniversalWebView *page = nullptr;
};
} // namespace

class TestUniversalWebView : public QObject
{
    Q_OBJECT
private slots:
    void addresses_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("loads");
        QTest::newRow("http") << u"http://blog.example/a?b=1"_s << true;
        QTest::newRow("https") << u"https://blog.example/"_s << true;
        // QUrl turns the scheme to lower case when it parses, so this is the same as "https".
        QTest::newRow("upper-case scheme") << u"HTTPS://blog.example/"_s << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("relative") << u"/web/blog"_s << false;
        // The scheme alone would pass; the row fails because there is no host between the second
        // and third slash.
        QTest::newRow("no host") << u"https:///path"_s << false;
        QTest::newRow("file") << u"file:///etc/passwd"_s << false;
        QTest::newRow("javascript") << u"javascript:alert(1)"_s << false;
        QTest::newRow("data") << u"data:text/html,<b>x</b>"_s << false;
        QTest::newRow("qrc") << u"qrc:/qt/qml/Ironvale/App/Main.qml"_s << false;
        QTest::newRow("mailto") << u"mailto:someone@example.com"_s << false;
        QTest::newRow("not an address") << u"http://exa mple.com/"_s << false;
    }
    void addresses()
    {
        QFETCH(QString, link);
        QFETCH(bool, loads);
        Browser b(link);
        // A refused link is still reported as it was given; the refusal shows in the empty
        // pageUrl().
        QCOMPARE(b.page->link(), link);
        QCOMPARE(b.page->pageUrl().isEmpty(), !loads);
        // Every later navigation and redirect of the page is held to the same rule.
        QCOMPARE(b.page->acceptNavigation(QUrl(link), true), loads);
        // Frames inside a page are not the page: they are left to it.
        QVERIFY(b.page->acceptNavigation(QUrl(link), false));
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
        // The failure comes when no overlay is up, and must not spoil the load that follows. The
        // space is a step that does nothing.
        QTest::newRow("fail before commit") << u"xc f"_s << true;
        // The first finish must leave the page able to show the overlay again at the second
        // commit.
        QTest::newRow("a second page after the first") << u"cfcf"_s << true;
    }
    void overlay()
    {
        QFETCH(QString, steps);
        Browser b;
        // The limit is given in seconds, as text: "1" becomes 1000 ms. It is set after the page
        // was built, so the page must not rely on a value read in its constructor.
        b.t.config.set(Config::BrowserLoadLimit, u"1"_s);
        QCOMPARE(b.page->loadLimitMs(), 1000);
        for (const QChar step : steps) {
            switch (step.unicode()) {
            case 'c':
                b.page->didCommitNavigation();
                // Checked without waiting: the overlay has to be up by the time the commit call
                // returns.
                QVERIFY(b.t.overlay.isVisible());
                QCOMPARE(b.t.overlay.status(), u"Loading"_s);
                QVERIFY(b.page->isLoading());
                break;
            case 'f': b.page->didFinishNavigation(); break;
            case 'x': b.page->didFailNavigation(u"net::ERR_NAME_NOT_RESOLVED"_s); break;
            case 's': b.page->didStopNavigation(); break;
            case 'p': b.t.navigator.pop(); break;
            case 'h':
                // Tab 1 needs a root screen before it can be switched to. The load is never ended
                // in this row, so leaving the tab is what must take the overlay down.
                b.t.navigator.setRoot(1, new Screen(b.t.services, u"Other"_s, u"Ironvale/Core"_s));
                b.t.navigator.setCurrentTab(1);
                break;
            // The waiting check runs the event loop, without which the page's timer could not
            // fire; 3000 ms leaves room beyond the limit of 1000.
            case 't': QTRY_VERIFY_WITH_TIMEOUT(!b.t.overlay.isVisible(), 3000); break;
            default: break;
            }
        }
        QVERIFY(!b.t.overlay.isVisible());
        // After step p the page is off the stack and may be gone, so its pointer is compared here
        // but not followed. After step h it is still the top of tab 0 and is checked.
        if (b.t.navigator.top(0) == b.page)
            QVERIFY(!b.page->isLoading());
    }

    // The page has committed nothing, so the visible overlay is not its own. Neither a failed load
    // nor closing the page may hide it.
    void overlayOfAnotherScreenIsLeftAlone()
    {
        Browser b;
        b.t.overlay.show(u"Someone else's"_s);
        b.page->didFailNavigation(u"failed before it began"_s);
        b.t.navigator.pop();
        QVERIFY(b.t.overlay.isVisible());
    }

    void replyButtonGoesBack()
    {
        Browser b;
        QSignalSpy back(b.page, &UniversalWebView::goBackRequested);
        // The button is there from the start, but it does nothing until setCanGoBack(true).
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
        // The origin asked for is the host of the page's own link, and even that is refused for
        // the feature numbers 0 to 7.
        for (int feature = 0; feature < 8; ++feature)
            QVERIFY(!b.page->acceptPermission(QUrl(u"https://blog.example"_s), feature));
    }
};

QTEST_MAIN(TestUniversalWebView)
#include "tst_universalwebview.moc"
