#include "TestServices.h"

#include "lists/ListScreen.h"

#include "services/AppContext.h"
#include "ui/Pictures.h"
#include "ui/Screen.h"
#include "ui/ShowCell.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

// Declared by hand so that appContextInQml can register the module's types itself before its
// inline component imports Ironvale.Core.
extern void qml_register_types_Ironvale_Core();

namespace {

// A screen that writes its lifecycle calls into a shared journal.
class JournalScreen : public Screen
{
public:
    JournalScreen(Services &services, const QString &name, QStringList &journal)
        : Screen(services, name, u"Ironvale/Test"_s), m_journal(journal)
    {
    }
    void setUp() override { m_journal << className() + u":load"_s; }
    void aboutToShow() override { m_journal << className() + u":willAppear"_s; }
    void activate() override { m_journal << className() + u":didAppear"_s; }
    void aboutToHide() override { m_journal << className() + u":willDisappear"_s; }

private:
    QStringList &m_journal;
};

// Leaving out the buttons gives an alert that press() cannot close. alertQueue relies on this and
// closes such an alert with dismissCurrent().
AlertRequest alert(const QString &title, const QString &message, QList<AlertButton> buttons = {})
{
    AlertRequest request;
    request.title = title;
    request.message = message;
    request.buttons = std::move(buttons);
    return request;
}

// deleteLater() posts an event that normally waits for an event loop to regain control, which does
// not happen in the middle of a test function. Sending the events by hand, with nullptr for all
// receivers, makes the deletion happen at a known point, so a QPointer can be checked before and
// after it.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function, and again around each data row.
    // The slots ending in _data are not tests but supply the rows for the function of the same
    // name.
    void init();
    void cleanup();

    void pushAndPopLifecycle();
    void rootOfAnotherTabLoadsWhenSelected();
    void removeAtAndPopToRoot();
    void screenDeletedElsewhereLeavesStack();
    void navigatorDeletesWhatItHolds();
    void topMost_data();
    void topMost();
    void secondPresentationIsRefused();

    void screenBasics();
    void factory();

    void alertQueue();
    void alertKeyboardButtons_data();
    void alertKeyboardButtons();
    void alertHandlerMayPresentNext();
    void menuChooseClosesThenRuns();
    void overlay();
    void overlayWayOut();
    void device_data();
    void device();
    void showCell();
    void viewState();
    void screenBackground_data();
    void screenBackground();
    void bundledPictureNames_data();
    void bundledPictureNames();
    void onlyWebPicturesLoad_data();
    void onlyWebPicturesLoad();
    void appContext();
    void appContextPerEngine();
    void appContextInQml();

private:
    // Returns a screen without a parent. The caller hands it to a navigator, which takes it over.
    // The journal reference ties it to this test object.
    JournalScreen *screen(const QString &name)
    {
        return new JournalScreen(t->services, name, journal);
    }
    // Created in init and destroyed in cleanup, so references taken from it, such as nav or hud,
    // are valid within one test run only.
    std::unique_ptr<TestServices> t;
    QStringList journal;
};

void TestNavigation::init()
{
    t = std::make_unique<TestServices>();
    journal.clear();
}

// The services go first, because destroying them may post further deferred deletes. Flushing
// afterwards removes leftover screens while the journal they refer to still exists, and before the
// next run starts.
void TestNavigation::cleanup()
{
    t.reset();
    runDeferredDeletes();
}

void TestNavigation::pushAndPopLifecycle()
{
    Navigator &nav = t->navigator;
    // Attached before setRoot so that the root change is counted as well. The checks at the end
    // depend on that.
    QSignalSpy changes(&nav, &Navigator::stackChanged);
    nav.setRoot(0, screen(u"A"_s));
    // Tab 0 is the current one, so its root loads and appears at once, unlike the root of a tab
    // that is not selected.
    QCOMPARE(journal, (QStringList{u"A:load"_s, u"A:willAppear"_s, u"A:didAppear"_s}));

    journal.clear();
    // A QPointer turns null when its object is destroyed, which lets the test tell a scheduled
    // deletion from a finished one.
    QPointer<Screen> b = screen(u"B"_s);
    nav.push(b);
    // The new screen loads before the old one hears that it will disappear. A tab change uses
    // another order, see rootOfAnotherTabLoadsWhenSelected.
    QCOMPARE(journal,
             (QStringList{u"B:load"_s, u"A:willDisappear"_s, u"B:willAppear"_s, u"B:didAppear"_s}));
    QCOMPARE(nav.top(), b.data());
    QCOMPARE(nav.stack(0).size(), 2);
    QCOMPARE(nav.tabOf(b), 0);
    // Pushing makes the navigator the parent of the screen, which is how ownership passes to it.
    QCOMPARE(b->parent(), &nav);

    journal.clear();
    nav.pop();
    // A was loaded when it became the root, so coming back to it brings the appear calls but no
    // second load.
    QCOMPARE(journal, (QStringList{u"B:willDisappear"_s, u"A:willAppear"_s, u"A:didAppear"_s}));
    QCOMPARE(nav.stack(0).size(), 1);
    QVERIFY(b); // deleted later, not under the caller's feet
    runDeferredDeletes();
    QVERIFY(!b);

    nav.pop(); // the root never leaves
    QCOMPARE(nav.stack(0).size(), 1);

    // One signal each for setRoot, push and the first pop. The refused pop of the root adds none.
    // Argument 1 names the operation, and argument 2 is true for a push called without its second
    // parameter.
    QCOMPARE(changes.size(), 3);
    QCOMPARE(changes.at(0).at(1).toString(), u"root"_s);
    QCOMPARE(changes.at(1).at(1).toString(), u"push"_s);
    QCOMPARE(changes.at(1).at(2).toBool(), true);
    QCOMPARE(changes.at(2).at(1).toString(), u"pop"_s);
}

void TestNavigation::rootOfAnotherTabLoadsWhenSelected()
{
    Navigator &nav = t->navigator;
    nav.setRoot(0, screen(u"Menu"_s));
    Screen *catalogue = screen(u"Catalogue"_s);
    nav.setRoot(2, catalogue);
    QVERIFY(!catalogue->isSetUp());

    journal.clear();
    QSignalSpy tabs(&nav, &Navigator::currentTabChanged);
    nav.setCurrentTab(2);
    QCOMPARE(tabs.size(), 1);
    QCOMPARE(journal, (QStringList{u"Menu:willDisappear"_s, u"Catalogue:load"_s,
                                   u"Catalogue:willAppear"_s, u"Catalogue:didAppear"_s}));
    QCOMPARE(nav.rootScreen(), catalogue);

    nav.setCurrentTab(2); // already there
    nav.setCurrentTab(9); // no such tab
    nav.setCurrentTab(-1);
    QCOMPARE(tabs.size(), 1);
    QCOMPARE(nav.currentTab(), 2);

    // Replacing a root deletes the old stack.
    QPointer<Screen> old = catalogue;
    nav.setRoot(2, screen(u"Other"_s));
    runDeferredDeletes();
    QVERIFY(!old);
}

void TestNavigation::removeAtAndPopToRoot()
{
    Navigator &nav = t->navigator;
    nav.setRoot(0, screen(u"A"_s));
    QPointer<Screen> b = screen(u"B"_s), c = screen(u"C"_s), d = screen(u"D"_s);
    nav.push(b, false);
    nav.push(c, false);
    nav.push(d, false);

    // The stack is A, B, C, D at indexes 0 to 3. Index 3 is the top and 7 lies past the end, so
    // both calls leave all four in place. Index 1 then takes out B and leaves A, C, D.
    nav.removeAt(0, 3); // the top is not removed this way
    nav.removeAt(0, 7);
    QCOMPARE(nav.stack(0).size(), 4);
    nav.removeAt(0, 1);
    QCOMPARE(nav.stack(0), (QList<Screen *>{nav.stack(0).first(), c.data(), d.data()}));
    runDeferredDeletes();
    QVERIFY(!b);

    journal.clear();
    nav.popToRoot();
    // C sits between the top and the root and was not visible, so it is deleted without lifecycle
    // calls. Just the screen leaving the view and the one coming back are told.
    QCOMPARE(journal, (QStringList{u"D:willDisappear"_s, u"A:willAppear"_s, u"A:didAppear"_s}));
    runDeferredDeletes();
    QVERIFY(!c && !d);
    QCOMPARE(nav.stackObjects(0).size(), 1);
}

void TestNavigation::screenDeletedElsewhereLeavesStack()
{
    Navigator &nav = t->navigator;
    nav.setRoot(0, screen(u"A"_s));
    Screen *b = screen(u"B"_s);
    nav.push(b);
    // A plain delete goes around pop(), so the navigator has to notice the destruction by itself
    // and drop the entry. Otherwise top() would return a dangling pointer.
    delete b;
    QCOMPARE(nav.stack(0).size(), 1);
    QCOMPARE(nav.top()->className(), u"A"_s);
}

void TestNavigation::navigatorDeletesWhatItHolds()
{
    QPointer<Screen> root, presented;
    {
        // A navigator of its own, inside a block, so that its destruction can be watched. The
        // checks follow without runDeferredDeletes, so both the root and the presented screen must
        // be gone as soon as the destructor has run.
        Navigator nav(5);
        root = screen(u"A"_s);
        presented = screen(u"P"_s);
        nav.setRoot(0, root);
        nav.present(presented);
    }
    QVERIFY(!root);
    QVERIFY(!presented);
}

void TestNavigation::topMost_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("expectedTopMost");
    // True when the navigator has let go of the presented screen and it has been deleted. It is
    // false for "none" too, where nothing was presented, so the test function treats that step
    // separately.
    QTest::addColumn<bool>("presentedLeft");
    QTest::newRow("nothing presented") << u"none"_s << u"Root"_s << false;
    QTest::newRow("presented") << u"present"_s << u"Modal"_s << false;
    // The state in between: the modal screen is still held and alive while it leaves, but
    // topMost() already answers with the screen below it.
    QTest::newRow("being dismissed") << u"dismissAnimated"_s << u"Root"_s << false;
    QTest::newRow("dismissal finished") << u"dismissFinished"_s << u"Root"_s << true;
    QTest::newRow("dismissed at once") << u"dismissNow"_s << u"Root"_s << true;
}

void TestNavigation::topMost()
{
    QFETCH(QString, step);
    QFETCH(QString, expectedTopMost);
    QFETCH(bool, presentedLeft);
    Navigator &nav = t->navigator;
    nav.setRoot(0, screen(u"Root"_s));
    QPointer<Screen> modal;
    if (step != u"none"_s) {
        modal = screen(u"Modal"_s);
        nav.present(modal);
    }
    // "dismissFinished" passes through both branches: the animated dismissal has to be started
    // before dismissFinished() can complete it. dismiss(false) does both in one call.
    if (step == u"dismissAnimated"_s || step == u"dismissFinished"_s)
        nav.dismiss(true);
    if (step == u"dismissFinished"_s)
        nav.dismissFinished();
    if (step == u"dismissNow"_s)
        nav.dismiss(false);

    QCOMPARE(nav.topMost()->className(), expectedTopMost);
    QCOMPARE(nav.isDismissing(), step == u"dismissAnimated"_s);
    QCOMPARE(nav.presented() == nullptr, step == u"none"_s || presentedLeft);
    runDeferredDeletes();
    // Without an animation under way the deletion is due now. In the "being dismissed" row the
    // object must survive the flush, because it is still being shown on its way out.
    QCOMPARE(modal.isNull(), step == u"none"_s || presentedLeft);
}

void TestNavigation::secondPresentationIsRefused()
{
    Navigator &nav = t->navigator;
    nav.setRoot(0, screen(u"Root"_s));
    Screen *first = screen(u"First"_s);
    nav.present(first);
    QPointer<Screen> second = screen(u"Second"_s);
    // The refusal is reported as a warning. Announcing it here keeps it out of the output and also
    // makes the test fail if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Attempt to present"_s));
    nav.present(second);
    QCOMPARE(nav.presented(), first);
    runDeferredDeletes();
    // A refused screen still belongs to the navigator, which schedules its deletion. A caller must
    // not keep using the pointer after present().
    QVERIFY(!second);

    // While the first is on its way out, a new one replaces it.
    nav.dismiss(true);
    Screen *third = screen(u"Third"_s);
    nav.present(third);
    // First is still held at this point because its animated dismissal has not finished.
    // Presenting Third ends that dismissal at once, so isDismissing() is false again and there is
    // no wait for dismissFinished().
    QCOMPARE(nav.presented(), third);
    QCOMPARE(nav.topMost(), third);
    QVERIFY(!nav.isDismissing());
}

void TestNavigation::screenBasics()
{
    JournalScreen s(t->services, u"VehicleProfileScreen"_s, journal);
    QCOMPARE(s.viewSource(), QUrl(u"qrc:/qt/qml/Ironvale/Test/VehicleProfileScreenView.qml"_s));
    Screen named(t->services, u"VehicleProfileScreen"_s, u"Ironvale/Vehicle"_s, nullptr, u"VehicleProfileTablet"_s);
    QCOMPARE(named.viewSource(), QUrl(u"qrc:/qt/qml/Ironvale/Vehicle/VehicleProfileTabletView.qml"_s));

    QSignalSpy titles(&s, &Screen::titleChanged);
    s.setTitle(u"Menu"_s);
    s.setTitle(u"Menu"_s);
    QCOMPARE(titles.size(), 1);

    int left = 0, right = 0;
    QVERIFY(!s.hasLeftBarButton());
    ButtonState menu;
    menu.image = u"menu"_s;
    s.setLeftBarButton(menu, [&left] { ++left; });
    s.setRightBarButton({}, [&right] { ++right; });
    s.triggerBarButton(0);
    s.triggerBarButton(1);
    s.triggerBarButton(2);
    QCOMPARE(left, 1);
    QCOMPARE(right, 1);
    QCOMPARE(s.leftBarButton().imageSource(), u"qrc:/images/menu.png"_s);
    s.clearRightBarButton();
    QVERIFY(!s.hasRightBarButton());
    s.triggerBarButton(1);
    QCOMPARE(right, 1);

    s.setUpOnce();
    s.setUpOnce();
    QCOMPARE(journal, QStringList{u"VehicleProfileScreen:load"_s});
    QCOMPARE(s.localizedText(u"Hullbook"_s), u"Hullbook"_s);
}

void TestNavigation::factory()
{
    ScreenFactory &f = t->factory;
    f.registerScreen(u"PlayerSearchScreen"_s, [this](Services &s) {
        return new JournalScreen(s, u"PlayerSearchScreen"_s, journal);
    });
    QVERIFY(f.has(u"PlayerSearchScreen"_s));
    QVERIFY(!f.has(u"ClanScreen"_s));
    QCOMPARE(f.create(u"ClanScreen"_s, t->services), nullptr);
    std::unique_ptr<Screen> made(f.create(u"PlayerSearchScreen"_s, t->services));
    QVERIFY(made);
    QCOMPARE(made->className(), u"PlayerSearchScreen"_s);
}

void TestNavigation::alertQueue()
{
    AlertPresenter &alerts = t->alerts;
    QStringList pressed;
    alerts.present(
        alert(u"Leaving Confirmation"_s, u"Sure?"_s,
              {{u"Stay"_s, AlertButton::Default, [&] { pressed << u"Stay"_s; }},
               {u"Open in browser"_s, AlertButton::Default, [&] { pressed << u"Open"_s; }}}));
    alerts.present(alert(u"Error"_s, u"Can not load data"_s));
    QCOMPARE(alerts.pending(), 2);
    QCOMPARE(alerts.title(), u"Leaving Confirmation"_s);
    QCOMPARE(alerts.buttonTitles(), (QStringList{u"Stay"_s, u"Open in browser"_s}));

    alerts.press(2); // no such button
    alerts.press(-1);
    QCOMPARE(alerts.pending(), 2);
    QVERIFY(pressed.isEmpty());

    alerts.press(1);
    QCOMPARE(pressed, QStringList{u"Open"_s});
    QCOMPARE(alerts.title(), u"Error"_s);
    QVERIFY(alerts.buttonTitles().isEmpty());
    alerts.press(0); // an alert without buttons is closed another way
    QVERIFY(alerts.isShowing());
    alerts.dismissCurrent();
    QVERIFY(!alerts.isShowing());
    QCOMPARE(alerts.title(), QString());
    alerts.dismissCurrent(); // nothing on screen: ignored
    alerts.press(0);

    QCOMPARE(alerts.history().size(), 2);
    QCOMPARE(alerts.history().at(1).message, u"Can not load data"_s);
}

// Enter presses the default button (the last that does not cancel), Esc the
// cancel one (else the only or the last); an alert without buttons closes.
void TestNavigation::alertKeyboardButtons_data()
{
    QTest::addColumn<QString>("styles"); // d default, c cancel, one letter a button
    QTest::addColumn<int>("enter");
    QTest::addColumn<int>("esc");
    QTest::newRow("none") << QString() << -1 << -1;
    QTest::newRow("one") << u"d"_s << 0 << 0;
    QTest::newRow("stay or leave") << u"cd"_s << 1 << 0;
    QTest::newRow("cancel last") << u"dc"_s << 0 << 1;
    QTest::newRow("two plain") << u"dd"_s << 1 << 1;
    QTest::newRow("three, cancel between") << u"dcd"_s << 2 << 1;
    QTest::newRow("only a cancel") << u"c"_s << 0 << 0;
}

void TestNavigation::alertKeyboardButtons()
{
    QFETCH(QString, styles);
    QFETCH(int, enter);
    QFETCH(int, esc);
    AlertPresenter &alerts = t->alerts;
    int pressed = -1;
    QList<AlertButton> buttons;
    for (qsizetype i = 0; i < styles.size(); ++i)
        buttons.append({QString::number(i), styles.at(i) == u'c' ? AlertButton::Cancel : AlertButton::Default,
                        [&pressed, i] { pressed = int(i); }});
    alerts.present(alert(u"Title"_s, u"Message"_s, buttons));
    QCOMPARE(alerts.defaultButton(), enter);
    QCOMPARE(alerts.cancelButton(), esc);
    alerts.cancelCurrent();
    QVERIFY(!alerts.isShowing());
    QCOMPARE(pressed, esc);
}

void TestNavigation::alertHandlerMayPresentNext()
{
    AlertPresenter &alerts = t->alerts;
    // Starts as true so that the test also fails if the handler is not run at all.
    bool stillShowingInHandler = true;
    alerts.present(alert(u"First"_s, {}, {{u"OK"_s, AlertButton::Default, [&] {
                                               stillShowingInHandler = alerts.isShowing();
                                               alerts.present(alert(u"Second"_s, {}));
                                           }}}));
    alerts.press(0);
    // The alert is taken off before its handler runs. An alert presented from the handler
    // therefore becomes the current one right away, instead of being queued behind or removed
    // along with the one just pressed.
    QVERIFY(!stillShowingInHandler);
    QCOMPARE(alerts.pending(), 1);
    QCOMPARE(alerts.title(), u"Second"_s);
}

void TestNavigation::menuChooseClosesThenRuns()
{
    MenuPresenter &menus = t->menus;
    // Starts with the value that would fail, so the check below proves both that the action ran
    // and that the menu was closed by then.
    bool openWhenRun = true;
    int runs = 0;
    MenuPresenter::Request request;
    request.items = {{u"Facebook"_s, u"fb-icon.png"_s,
                      [&] {
                          openWhenRun = menus.isOpen();
                          ++runs;
                      }},
                     {u"Feedback"_s, u"email.png"_s, {}}};
    request.alignment = MenuPresenter::Right;
    menus.present(request);
    QVERIFY(menus.isOpen());
    QCOMPARE(menus.alignment(), int(MenuPresenter::Right));
    const QVariantList items = menus.itemsForView();
    QCOMPARE(items.size(), 2);
    // The view receives ready image addresses, not the bare file names stored in the request.
    QCOMPARE(items.at(0).toMap().value(u"source"_s).toString(), u"qrc:/images/fb-icon.png"_s);

    // An index past the end is ignored and the menu stays open. A valid choice closes it even when
    // the item has no action.
    menus.choose(5);
    QVERIFY(menus.isOpen());
    menus.choose(0);
    QVERIFY(!menus.isOpen());
    QVERIFY(!openWhenRun);
    QCOMPARE(runs, 1);
    menus.choose(0); // closed: nothing runs
    QCOMPARE(runs, 1);

    menus.present(request);
    menus.choose(1); // an item without action just closes
    QVERIFY(!menus.isOpen());
    menus.present(request);
    menus.close();
    QVERIFY(!menus.isOpen());
    QVERIFY(menus.itemsForView().isEmpty());
}

void TestNavigation::overlay()
{
    ProgressOverlay &hud = t->overlay;
    hud.showProgress(1.7, u"Loading"_s);
    QVERIFY(hud.isVisible());
    QVERIFY(hud.hasProgress());
    // Progress is clamped to the range 0 to 1: 1.7 becomes 1.0, and -1 below becomes 0.0.
    QCOMPARE(hud.progress(), 1.0);
    hud.showProgress(-1, u"Loading"_s);
    QCOMPARE(hud.progress(), 0.0);

    // A minute is far longer than the test takes, so the pending dismissal can be cancelled by
    // show() but cannot fire by itself.
    hud.dismissAfter(60000);
    QVERIFY(hud.isDismissPending());
    hud.show(u"Again"_s); // showing again cancels the pending dismissal
    QVERIFY(!hud.isDismissPending());
    QCOMPARE(hud.status(), u"Again"_s);
    QVERIFY(!hud.hasProgress());

    hud.dismissAfter(1);
    // The timer needs the event loop, so the overlay is still visible straight after the call.
    // QTRY_VERIFY then runs the loop until it has gone. A delay of 0, below, hides it within the
    // call itself.
    QVERIFY(hud.isVisible());
    QTRY_VERIFY(!hud.isVisible());

    hud.show();
    hud.dismissAfter(0);
    QVERIFY(!hud.isVisible());

    hud.showSuccess(u"Done"_s);
    QVERIFY(hud.isSuccess());
    // A success mark sets its own dismissal, so the caller need not hide it.
    QVERIFY(hud.isDismissPending());
    hud.dismiss();
    QVERIFY(!hud.isVisible());
    QVERIFY(!hud.isSuccess());
}

void TestNavigation::overlayWayOut()
{
    // Through the services, as the app wires them: the way out of the overlay
    // fails what the screen waits for, and the overlay goes.
    ProgressOverlay &hud = t->overlay;
    hud.setCancelDelay(30);
    QSignalSpy asked(&hud, &ProgressOverlay::cancelRequested);
    std::optional<HttpError> failure;
    // A screen answers a failure with its alert; one the user asked for is no
    // news to them, and shows none.
    t->http.send({HttpRequest::Method::Get, QUrl(u"http://h/ivl/account/list/"_s), {}}, &hud,
                 [](const QJsonValue &) {}, [&](const HttpError &e) {
                     failure = e;
                     t->alerts.presentMessage(u"Error"_s, u"Can not load data"_s, u"Dismiss"_s, &hud);
                 });
    hud.show(u"Loading"_s);
    QVERIFY(!hud.isCancelable());
    QTRY_VERIFY(hud.isCancelable());
    hud.showProgress(0.5, u"Page 2"_s); // still the same wait: Cancel stays
    QVERIFY(hud.isCancelable());
    hud.cancel();
    QCOMPARE(asked.count(), 1);
    QVERIFY(failure);
    QCOMPARE(failure->kind, HttpError::Kind::Transport);
    QCOMPARE(failure->message, HttpEncoding::timedOutMessage(QUrl(u"http://h/ivl/account/list/"_s)));
    QVERIFY(!hud.isVisible());
    QVERIFY(!hud.isCancelable());
    QVERIFY(t->http.pending().isEmpty());
    QVERIFY(!t->alerts.isShowing());
    QVERIFY(!hud.isGivingUp());
    t->alerts.presentMessage(u"Error"_s, u"Later failures still say so"_s, u"Dismiss"_s, &hud);
    QVERIFY(t->alerts.isShowing());
    t->alerts.cancelCurrent();
    QVERIFY(!t->alerts.isShowing());

    // A success mark is no wait; a hidden overlay has nothing to give up.
    hud.showSuccess(u"Done"_s);
    hud.cancel();
    QVERIFY(hud.isSuccess());
    hud.dismiss();
    hud.cancel();
    QCOMPARE(asked.count(), 1);

    // A screen that answers the failure with a new request keeps its overlay.
    const auto again = connect(&hud, &ProgressOverlay::cancelRequested, &hud, [&] { hud.show(u"Retry"_s); });
    hud.show(u"Loading"_s);
    QVERIFY(!hud.isCancelable()); // a new wait starts from the beginning
    hud.cancel();
    QVERIFY(hud.isVisible());
    QCOMPARE(hud.status(), u"Retry"_s);
    disconnect(again);
    hud.dismiss();
    hud.setCancelDelay(ProgressOverlay::CancelDelayMs);
}

void TestNavigation::device_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("height");
    QTest::addColumn<bool>("tablet");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("phone portrait") << 375.0 << 667.0 << false << false;
    // With the next row this pins the limit: 699 wide is still a phone, 700 is a tablet.
    QTest::newRow("just below tablet") << 699.0 << 500.0 << false << true;
    QTest::newRow("tablet at 700") << 700.0 << 1000.0 << true << false;
    QTest::newRow("tablet landscape") << 1024.0 << 768.0 << true << true;
    // Landscape needs a width greater than the height, so equal sides count as portrait.
    QTest::newRow("square") << 800.0 << 800.0 << true << false;
}

void TestNavigation::device()
{
    QFETCH(qreal, width);
    QFETCH(qreal, height);
    QFETCH(bool, tablet);
    QFETCH(bool, landscape);
    Device &d = t->device;
    d.setScreenSize(width, height);
    QCOMPARE(d.isTablet(), tablet);
    QCOMPARE(d.isPhone(), !tablet);
    QCOMPARE(d.isLandscape(), landscape);
}

void TestNavigation::showCell()
{
    ShowCell cell;
    QVERIFY(!cell.labelsShifted && !cell.labelsShifted2 && !cell.disclosure);

    cell.text1.text = u"T-34"_s;
    cell.textBigRight.text = u"42"_s;
    cell.textHalfDown.color = QColor(Qt::red);
    cell.icon1 = ImageState::bundled(u"nRU.png"_s);
    cell.icon2 = ImageState::remote(QUrl(u"http://h/a.png"_s), u"noImage.png"_s);
    cell.spinning1 = cell.spinning2 = true;
    cell.labelsShifted = true;
    cell.setDisclosureIndicator();
    QVERIFY(cell.disclosure);
    QCOMPARE(cell.tint, QColor(Qt::white));

    cell.nilAll();
    QVERIFY(!cell.spinning1 && !cell.spinning2);
    QVERIFY(cell.icon1.isEmpty() && cell.icon2.isEmpty());
    QVERIFY(cell.text1.text.isEmpty());
    QVERIFY(cell.textBigRight.text.isEmpty());
    QCOMPARE(cell.textHalfDown, LabelState());
    QVERIFY(!cell.disclosure);
    QVERIFY(cell.labelsShifted); // the "moved once" flags belong to the screen
    QCOMPARE(ShowCell::DisclosureImage, u"disclosureIndicator.png"_s);
}

void TestNavigation::viewState()
{
    QCOMPARE(ImageState::bundled(u"bg2.jpg"_s).source(), u"qrc:/images/bg2.jpg"_s);
    const ImageState remote = ImageState::remote(QUrl(u"http://h/x.png"_s), u"noImage.png"_s);
    QCOMPARE(remote.source(), u"http://h/x.png"_s);
    QCOMPARE(remote.placeholder, u"noImage.png"_s);
    // With nothing set the source is empty, not a bare "qrc:/images/" prefix that would point at
    // no picture.
    QCOMPARE(ImageState().source(), QString());
    ButtonState button;
    QCOMPARE(button.imageSource(), QString());
}

void TestNavigation::screenBackground_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("picture");
    QTest::newRow("phone") << QSize(390, 844) << u"qrc:/images/bg3.jpg"_s;
    QTest::newRow("tablet") << QSize(768, 1024) << u"qrc:/images/bg2.jpg"_s;
    // Turned sideways a phone is 667 wide, below the tablet limit of 700, so it keeps the phone
    // picture.
    QTest::newRow("phone, landscape") << QSize(667, 375) << u"qrc:/images/bg3.jpg"_s;
}

void TestNavigation::screenBackground()
{
    // Every screen's background follows the window; a list screen's shows
    // only once the list is set up.
    QFETCH(QSize, window);
    QFETCH(QString, picture);
    Screen plain(t->services, u"Plain"_s, u"Ironvale/Test"_s);
    ListScreen list(t->services, u"List"_s, u"Ironvale/Test"_s);
    QSignalSpy changed(&plain, &Screen::backgroundChanged);
    t->device.setScreenSize(window.width(), window.height());
    QVERIFY(!changed.isEmpty());
    QCOMPARE(plain.background(), picture);
    QCOMPARE(list.background(), QString());
    QSignalSpy listChanged(&list, &Screen::backgroundChanged);
    list.setUpList();
    QCOMPARE(listChanged.size(), 1);
    QCOMPARE(list.background(), picture);
    QCOMPARE(list.property("background").toString(), picture);
}

void TestNavigation::bundledPictureNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("source");
    QTest::newRow("file name") << u"nRU.png"_s << u"qrc:/images/nRU.png"_s;
    QTest::newRow("other extension") << u"bg2.jpg"_s << u"qrc:/images/bg2.jpg"_s;
    // A name without an extension gets ".png", so "menu" becomes qrc:/images/menu.png. A name that
    // has one is used as it stands.
    QTest::newRow("no extension: its .png") << u"menu"_s << u"qrc:/images/menu.png"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestNavigation::bundledPictureNames()
{
    // Every way a bundled name reaches a view: the resolver, the image and
    // button states, and the resolver as QML calls it.
    QFETCH(QString, name);
    QFETCH(QString, source);
    QCOMPARE(Pictures::bundledSource(name), source);
    QCOMPARE(ImageState::bundled(name).source(), source);
    ButtonState button;
    button.image = name;
    QCOMPARE(button.imageSource(), source);
    QCOMPARE(Pictures().source(name), source);
}

void TestNavigation::onlyWebPicturesLoad_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("loads");
    QTest::newRow("http") << u"http://pics.example/a.png"_s << true;
    // QUrl turns the scheme into lower case when parsing, so the spelling in the answer does not
    // matter.
    QTest::newRow("https, upper-case scheme") << u"HTTPS://pics.example/a.png"_s << true;
    QTest::newRow("file") << u"file:///etc/passwd"_s << false;
    QTest::newRow("data") << u"data:image/png;base64,iVBORw0KGgo="_s << false;
    QTest::newRow("qrc") << u"qrc:/images/bg2.jpg"_s << false;
    QTest::newRow("resource path") << u":/images/bg2.jpg"_s << false;
    QTest::newRow("relative") << u"images/a.png"_s << false;
    // This one has a host but no scheme, and the next has a scheme but no host. Both parts are
    // needed for an address to load.
    QTest::newRow("scheme-relative") << u"//pics.example/a.png"_s << false;
    QTest::newRow("http without host") << u"http:/a.png"_s << false;
    QTest::newRow("ftp") << u"ftp://pics.example/a.png"_s << false;
    QTest::newRow("javascript") << u"javascript:alert(1)"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TestNavigation::onlyWebPicturesLoad()
{
    // Both ways a picture address from an answer becomes an image: neither
    // lets anything but http and https reach the image loader.
    QFETCH(QString, address);
    QFETCH(bool, loads);
    const ImageState fromText = Pictures::fromAddress(address, u"placeholder.png"_s);
    const ImageState fromUrl = ImageState::remote(QUrl(address), u"placeholder.png"_s);
    for (const ImageState &image : {fromText, fromUrl}) {
        if (loads) {
            QCOMPARE(image.url, QUrl(address));
            QCOMPARE(image.source(), QUrl(address).toString());
            QCOMPARE(image.placeholder, u"placeholder.png"_s);
        } else {
            // A refused address is not kept in the state at all, and source() falls back to the
            // bundled placeholder.
            QVERIFY(image.url.isEmpty());
            QCOMPARE(image.source(), u"qrc:/images/placeholder.png"_s);
        }
    }
    // Without a placeholder nothing is shown at all.
    QCOMPARE(ImageState::remote(QUrl(address)).source().isEmpty(), !loads);
    // An address written into the state afterwards is still not loaded.
    ImageState later = ImageState::bundled(u"placeholder.png"_s);
    later.placeholder = u"noImage.png"_s;
    // The fields are open to writing, which goes around the check made by remote() and
    // fromAddress(). source() therefore has to check the address again, and for a refused one it
    // still answers with a bundled qrc: picture.
    later.url = QUrl(address);
    QCOMPARE(later.source().startsWith(u"qrc:"_s), !loads);
}

void TestNavigation::appContext()
{
    AppContext context(&t->services);
    QCOMPARE(context.navigator(), &t->navigator);
    QCOMPARE(context.alerts(), &t->alerts);
    QCOMPARE(context.overlay(), &t->overlay);
    QCOMPARE(context.menus(), &t->menus);
    QCOMPARE(context.device(), &t->device);
    QCOMPARE(context.tr(u"Menu"_s), u"Menu"_s);
    QSignalSpy changed(&context, &AppContext::servicesChanged);
    // Without services the getters return null and tr() hands the text back, so a view can still
    // be evaluated.
    context.setServices(nullptr);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(context.navigator(), nullptr);
    QCOMPARE(context.tr(u"Menu"_s), u"Menu"_s);
}

void TestNavigation::appContextPerEngine()
{
    // Each engine sees the context installed on it; one without sees an
    // empty context of its own, never another engine's.
    AppContext context(&t->services);
    QQmlEngine withContext;
    context.install(withContext);
    QQmlEngine without;
    QCOMPARE(AppContext::installed(withContext), &context);
    QCOMPARE(AppContext::installed(without), nullptr);
    // create() returns the installed object itself here, so the result must not be deleted. For
    // the engine without one it makes a new context that the caller owns, hence the unique_ptr
    // below.
    QCOMPARE(AppContext::create(&withContext, &withContext), &context);
    std::unique_ptr<AppContext> empty(AppContext::create(&without, &without));
    QVERIFY(empty.get() != &context);
    QCOMPARE(empty->navigator(), nullptr);
}

void TestNavigation::appContextInQml()
{
    // Has to run before the component is compiled, or the import of Ironvale.Core fails.
    qml_register_types_Ironvale_Core();
    AppContext context(&t->services);
    t->navigator.setRoot(0, screen(u"Menu"_s));
    t->alerts.present(alert(u"Error"_s, u"Can not load data"_s));
    {
        // The context and the services are declared outside this block and so outlive the engine.
        // Inside it the probe, the component and the engine are destroyed in that order, the
        // reverse of their declaration.
        QQmlEngine engine;
        context.install(engine);
        QQmlComponent component(&engine);
        // The bindings reach C++ by each route a view uses: a method call, a property of a
        // service, and a list of screens returned from a method. The address given with the text
        // is a made-up base for the component.
        component.setData(R"(
            import QtQml
            import Ironvale.Core
            QtObject {
                property string text: AppContext.tr("Hullbook")
                property string picture: Pictures.source("bg2.jpg")
                property bool tablet: AppContext.device.isTablet
                property string alert: AppContext.alerts.title
                property int tab: AppContext.navigator.currentTab
                property string top: AppContext.navigator.stackObjects(0)[0].className
            })"_ba,
                          QUrl(u"qrc:/test/Probe.qml"_s));
        std::unique_ptr<QObject> probe(component.create());
        // A failed import or a wrong property type leaves the probe null, and the component's
        // error text is then printed as the reason.
        QVERIFY2(probe, qPrintable(component.errorString()));
        QCOMPARE(probe->property("text").toString(), u"Hullbook"_s);
        QCOMPARE(probe->property("picture").toString(), u"qrc:/images/bg2.jpg"_s);
        QCOMPARE(probe->property("tablet").toBool(), false);
        QCOMPARE(probe->property("alert").toString(), u"Error"_s);
        QCOMPARE(probe->property("top").toString(), u"Menu"_s);
    }
    // The engine is gone; the singleton and the screens it was shown are not.
    QCOMPARE(t->navigator.top()->className(), u"Menu"_s);
    QVERIFY(context.navigator());
}

// Runs on a QCoreApplication, so no display is needed, while timers and posted events still work.
// The moc include below is required because the class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestNavigation)
#include "tst_navigation.moc"
