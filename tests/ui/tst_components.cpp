#include "MainMenuScreen.h"
#include "TestServices.h"
#include "Tour.h"
#include "ViewHarness.h"

#include "services/AppContext.h"
#include "ui/Screen.h"
#include "ui/ShowCell.h"

#include <QFont>
#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <functional>
#include <memory>

// A statically linked QML module is dropped by the linker unless something refers to its plugin.
// These macros are that reference; without them the imports in show() would not find their types.
Q_IMPORT_QML_PLUGIN(Ironvale_CorePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ComponentsPlugin)

using namespace Qt::StringLiterals;

// Each component is put in a window with sample state and drawn; any QML
// warning or error fails the case.
class TestComponents : public QObject
{
    Q_OBJECT

private:
    // Declared from the base upwards: the context holds a pointer into the services, and the
    // engine has the context installed in it. Members are destroyed in reverse order, so the
    // engine would go first even without cleanup().
    std::unique_ptr<TestServices> t;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<QQmlEngine> engine;

    // Wraps `body` in a 390 x 640 window and returns it once exposed, or null when the QML does
    // not compile or its root is not a window. The caller owns the window; as a local of the test
    // function it is gone before cleanup() destroys the engine it came from.
    std::unique_ptr<QQuickWindow> show(const QByteArray &body, const QVariantMap &properties = {})
    {
        // `body` lands inside the Window element, so it may declare properties of the window as
        // well as child items. `sample` is there for cases that pass a value in, and QML reads it
        // as window.sample.
        const QByteArray source = "import QtQuick\nimport QtQuick.Controls\nimport Ironvale.Core\n"
                                  "import Ironvale.Components\n"
                                  "Window { id: window; width: 390; height: 640; visible: true; "
                                  "color: \"black\"\n property var sample\n" +
                                  body + "\n}\n";
        QQmlComponent component(engine.get());
        // The text comes from memory; the URL only gives it a base for relative paths and a name
        // in error messages.
        component.setData(source, QUrl(u"file:///components/Sample.qml"_s));
        if (component.isError()) {
            qWarning().noquote() << component.errorString();
            return {};
        }
        // Initial properties are set before creation completes, so bindings see them on first
        // evaluation, and a `required` property, as in picturesAndBackground(), is satisfied.
        // Setting them afterwards would be too late for that.
        QObject *object = component.createWithInitialProperties(properties);
        auto *window = qobject_cast<QQuickWindow *>(object);
        if (!window) {
            // `object` is null when creation itself failed, and deleting null does nothing.
            // Otherwise it is a root of another type that nobody else would free.
            delete object;
            return {};
        }
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("the window was not exposed");
        return std::unique_ptr<QQuickWindow>(window);
    }

    // Whether the window draws anything beyond its black background.
    static bool drawn(QQuickWindow *window)
    {
        // RGB32 gives four bytes a pixel, which is what makes the cast of a scan line to QRgb
        // valid. Every second pixel of every second row is enough for text and pictures and takes
        // a quarter of the reads. The threshold of 24 lets near-black pass as background, while
        // #222, gray 34, counts as drawn.
        const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); y += 2) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); x += 2) {
                if (qGray(line[x]) > 24)
                    return true;
            }
        }
        // Reached too when the grab gave a null image, since that has no rows to scan.
        return false;
    }
    static bool blank(QQuickWindow *window) { return !drawn(window); }

private slots:
    void initTestCase() { TourLog::install(); }
    void init()
    {
        // Cleared before the services are built, so that messages from their construction count
        // for the case about to run and not those of the case before.
        TourLog::clear();
        t = std::make_unique<TestServices>();
        context = std::make_unique<AppContext>(&t->services);
        engine = std::make_unique<QQmlEngine>();
        // The context goes in before any component is created, because the QML under test looks up
        // its objects while its bindings are first evaluated.
        context->install(*engine);
        engine->addImportPath(u"qrc:/qt/qml"_s);
    }
    // Takes down the users before what they use: bindings in the engine may still read the
    // context, and the context the services. The log is checked last, so a warning raised during
    // the teardown fails the case as well.
    void cleanup()
    {
        engine.reset();
        context.reset();
        t.reset();
        QVERIFY2(TourLog::problems().isEmpty(), qPrintable(TourLog::problems().join(u'\n')));
    }
    void cleanupTestCase() { TourLog::uninstall(); }

    void showCellView()
    {
        ShowCell cell;
        cell.text1.text = u"IS-7"_s;
        cell.text2.text = u"Heavy Tank"_s;
        cell.text3.text = u"X"_s;
        cell.textHalfUp.text = u"54.2%"_s;
        cell.textHalfDown.text = u"1 204 battles"_s;
        cell.textHalfDown.shimmer = true;
        cell.icon1 = ImageState::bundled(u"nRU.png"_s);
        cell.icon2 = ImageState::remote(QUrl(u"http://127.0.0.1:9/x.png"_s), u"placeholder.png"_s);
        cell.icon2.isTemplate = true;
        cell.spinning2 = true;
        cell.setDisclosureIndicator();
        cell.height = 60;
        auto window = show("ShowCellView { width: parent.width; cell: window.sample }",
                           {{u"sample"_s, QVariant::fromValue(cell)}});
        QVERIFY(window);
        QVERIFY(drawn(window.get()));
        // The address answers nobody: its picture fails (and Qt says so) and
        // the placeholder stays. Waited for, so the failure never lands in a
        // later check.
        QQuickItem *remote = nullptr;
        const std::function<void(QQuickItem *)> findRemote = [&](QQuickItem *item) {
            if (item->inherits("QQuickImage") && item->property("source").toUrl() == cell.icon2.url)
                remote = item;
            for (QQuickItem *child : item->childItems())
                findRemote(child);
        };
        findRemote(window->contentItem());
        QVERIFY(remote);
        QTRY_COMPARE_WITH_TIMEOUT(remote->property("status").toInt(), 3, 20000); // Image.Error
        for (const QString &problem : TourLog::problems())
            QVERIFY2(problem.contains(u"ShowCellImage.qml"_s) && problem.contains(u"Connection refused"_s),
                     qPrintable(problem));
        TourLog::clear();
        // Framed and empty parts.
        ShowCell framed;
        framed.textBig1.text = u"Framed"_s;
        framed.textBig1.frame = QRectF(10, 5, 200, 30);
        framed.textBig1.lines = 0;
        window->setProperty("sample", QVariant::fromValue(framed));
        QVERIFY(drawn(window.get()));
        window->setProperty("sample", QVariant());
        QVERIFY(!window->grabWindow().isNull()); // no cell: no warnings either
    }

    void alertHost_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("sheet");
        QTest::newRow("no buttons") << QStringList() << false;
        QTest::newRow("one") << QStringList{u"Dismiss"_s} << false;
        QTest::newRow("two") << QStringList{u"Stay"_s, u"Open in browser"_s} << false;
        QTest::newRow("three") << QStringList{u"Rate"_s, u"Remind me later"_s, u"No, thanks"_s} << false;
        QTest::newRow("action sheet") << QStringList{u"Statistics"_s, u"Vehicles"_s} << true;
    }
    void alertHost()
    {
        QFETCH(QStringList, buttons);
        QFETCH(bool, sheet);
        AlertRequest alert;
        alert.style = sheet ? AlertRequest::ActionSheet : AlertRequest::Alert;
        alert.title = u"Leaving Confirmation"_s;
        alert.message = u"Are you sure?"_s;
        for (const QString &b : buttons)
            alert.buttons.append(AlertButton{b, AlertButton::Default, {}});
        t->alerts.present(alert);
        auto window = show("AlertHost { anchors.fill: parent }");
        QVERIFY(window);
        QVERIFY(drawn(window.get()));
        if (!buttons.isEmpty())
            t->alerts.press(0);
        else
            t->alerts.dismissCurrent();
        QVERIFY(!t->alerts.isShowing());
        QVERIFY(blank(window.get()));
    }

    void progressHud()
    {
        auto window = show("ProgressHud { anchors.fill: parent }");
        QVERIFY(window);
        QVERIFY(blank(window.get()));
        t->overlay.show(u"Loading"_s);
        QTRY_VERIFY(drawn(window.get())); // it fades in
        t->overlay.showProgress(0.4, u"Page 2 of 5"_s);
        QVERIFY(drawn(window.get()));
        // The success mark has a backdrop even on a screen with a clear overlay.
        t->overlay.setBackgroundColor(Qt::transparent);
        t->overlay.showSuccess(u"Done"_s);
        QVERIFY(drawn(window.get()));
        auto *box = window->findChild<QQuickItem *>(u"hudBox"_s);
        QVERIFY(box);
        QTRY_VERIFY(box->property("color").value<QColor>().alphaF() >= 0.5);
        t->overlay.dismiss();
        QTRY_VERIFY(blank(window.get()));
    }

    // The Cancel the overlay offers after a while gives up the wait (Esc is
    // the window's: tst_desktop presses it on the screens).
    void progressHudWayOut()
    {
        t->overlay.setCancelDelay(50);
        auto window = show("ProgressHud { anchors.fill: parent }");
        QVERIFY(window);
        bool failed = false;
        t->http.send({HttpRequest::Method::Get, QUrl(u"http://h/feeds/a.rss"_s), {}}, window.get(),
                     [](const QJsonValue &) {}, [&](const HttpError &) {
                         failed = true;
                         t->overlay.dismiss(); // what every screen does on a failure
                     });
        t->overlay.show(u"Loading"_s);
        auto *button = window->findChild<QQuickItem *>(u"overlayCancel"_s);
        QVERIFY(button);
        QVERIFY(!button->isVisible()); // not at once
        QTRY_VERIFY(button->isVisible());
        // Laid out and drawn where it now stands before it is tapped.
        QSignalSpy drawnOnce(window.get(), &QQuickWindow::frameSwapped);
        window->update();
        QVERIFY(drawnOnce.wait());
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QVERIFY(failed);
        QVERIFY(!t->overlay.isVisible());
        QTRY_VERIFY(blank(window.get()));
        t->overlay.setCancelDelay(ProgressOverlay::CancelDelayMs);
    }

    void dropDownMenu_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("alignment");
        QTest::newRow("bar, left") << int(MenuPresenter::NavigationBar) << int(MenuPresenter::Left);
        QTest::newRow("bar, right")
            << int(MenuPresenter::NavigationBar) << int(MenuPresenter::Right);
        QTest::newRow("button, right") << int(MenuPresenter::Button) << int(MenuPresenter::Right);
        QTest::newRow("popover, left") << int(MenuPresenter::Popover) << int(MenuPresenter::Left);
    }
    void dropDownMenu()
    {
        QFETCH(int, anchor);
        QFETCH(int, alignment);
        bool chosen = false, disabledChosen = false;
        MenuPresenter::Request request;
        request.items = {{u"Facebook"_s, u"fb-icon.png"_s, [&chosen] { chosen = true; }},
                         {u"More Apps"_s, u"More_Icon.png"_s, {}},
                         {u"YouTube"_s, u"youtube-icon.png"_s, [&disabledChosen] { disabledChosen = true; }, false}};
        request.anchor = MenuPresenter::Anchor(anchor);
        request.alignment = MenuPresenter::Alignment(alignment);
        request.anchorRect = QRectF(300, 50, 60, 30);
        t->menus.present(request);
        auto window = show("DropDownMenu { anchors.fill: parent; topInset: 44 }");
        QVERIFY(window);
        QVERIFY(drawn(window.get()));
        // The disabled entry is dimmed, and a tap on it does nothing.
        QTest::qWait(350);
        QQuickItem *disabled = nullptr;
        QList<QQuickItem *> pending{window->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (item->property("usable").isValid() && item->property("label").toString() == u"YouTube"_s)
                disabled = item;
            pending += item->childItems();
        }
        QVERIFY(disabled);
        QVERIFY(disabled->opacity() < 0.5);
        // Every row stands on an (almost) opaque panel: the screen never shows through.
        QQuickItem *panel = nullptr;
        QList<QQuickItem *> rows;
        pending = {window->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (item->isVisible() && item->objectName() == u"menuPanel"_s)
                panel = item;
            if (item->property("usable").isValid() && !item->property("label").toString().isEmpty())
                rows.append(item);
            pending += item->childItems();
        }
        QVERIFY(panel);
        QVERIFY(panel->property("color").value<QColor>().alphaF() > 0.95);
        QCOMPARE(rows.size(), 3);
        const QRectF panelBox = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
        for (QQuickItem *row : std::as_const(rows))
            QVERIFY(panelBox.contains(row->mapRectToScene(QRectF(0, 0, row->width(), row->height()))));
        QVERIFY(ViewHarness::tap(*window, u"YouTube"_s));
        QVERIFY(!disabledChosen);
        QVERIFY(t->menus.isOpen());
        t->menus.choose(2);
        QVERIFY(!disabledChosen);
        t->menus.choose(0);
        QVERIFY(chosen);
        QVERIFY(blank(window.get()));
    }

    void rowEntranceKinds()
    {
        // Twelve rows give `kind` the values 0 to 11, each starting 10 ms after the one before. At
        // 40 high they take 480 of the window's 640, so the list creates all of them and no kind
        // is left out.
        auto window = show(
            "ListView {\n"
            "id: list\n"
            "anchors.fill: parent\n"
            "model: 12\n"
            "delegate: Rectangle {\n"
            "id: row\n"
            "required property int index\n"
            "width: list.width; height: 40; color: \"#222\"\n"
            "RowEntrance { id: entrance; target: row; kind: row.index; delay: row.index * 10 }\n"
            "Component.onCompleted: entrance.start()\n"
            "}\n"
            "PullToRefresh { flickable: list; refreshing: true }\n"
            "}\n");
        QVERIFY(window);
        QVERIFY(drawn(window.get()));
        QTest::qWait(50); // let the animations run a few frames
        QVERIFY(drawn(window.get()));
    }

    void picturesAndBackground()
    {
        // Theme.image resolves through the one resolver; ScreenBackground draws
        // the screen's background and follows the window from tablet to phone.
        Screen screen(t->services, u"Plain"_s, u"Ironvale/Test"_s);
        // Set before the window is made, so the background's first choice is the tablet picture.
        // `screen` is declared before the window and therefore outlives it, which the property
        // `shown` relies on.
        t->device.setScreenSize(768, 1024);
        auto window = show("required property Screen shown\n"
                           "property string named: Theme.image(\"menu\")\n"
                           "property string file: Theme.image(\"bg2.jpg\")\n"
                           "property string none: Theme.image(\"\")\n"
                           "ScreenBackground { objectName: \"background\"; anchors.fill: parent; "
                           "screen: window.shown }\n",
                           {{u"shown"_s, QVariant::fromValue<QObject *>(&screen)}});
        QVERIFY(window);
        // A bare name gets .png added, a name with an extension is kept, and an empty name stays
        // empty instead of becoming the address of the folder.
        QCOMPARE(window->property("named").toString(), u"qrc:/images/menu.png"_s);
        QCOMPARE(window->property("file").toString(), u"qrc:/images/bg2.jpg"_s);
        QCOMPARE(window->property("none").toString(), QString());
        auto *background = window->findChild<QQuickItem *>(u"background"_s);
        QVERIFY(background);
        // The picture is taken as the background's first child item, so the order of children
        // inside ScreenBackground matters to this case.
        QQuickItem *picture = background->childItems().value(0);
        QVERIFY(picture);
        QCOMPARE(picture->property("source").toUrl(), QUrl(u"qrc:/images/bg2.jpg"_s));
        QTRY_VERIFY(drawn(window.get()));
        t->device.setScreenSize(390, 844);
        // The source is a binding on the screen size and has to change within setScreenSize(),
        // hence no retry. Only the drawing above may lag behind.
        QCOMPARE(picture->property("source").toUrl(), QUrl(u"qrc:/images/bg3.jpg"_s));
    }

    void textPieces()
    {
        // QML ids cannot be reached from C++, so the column exposes the two texts through aliases.
        // The font calls run in Component.onCompleted, before show() returns, so their effect can
        // be read right away.
        auto window =
            show("Column {\n"
                 "width: parent.width\n"
                 "SearchBar { width: parent.width; text: \"IS-7\" }\n"
                 "CustomFont { id: title; text: \"Hullbook\"; Shimmer { anchors.fill: parent } }\n"
                 "CustomFontTextView { id: body; width: parent.width; text: \"Long text\" }\n"
                 "ScreenBackground { width: parent.width; height: 100 }\n"
                 "LineIcon { kind: 7 }\n"
                 "Component.onCompleted: {\n"
                 "title.setTitleFontWithSize(24)\n"
                 "body.setFontWithSize(14)\n"
                 "}\n"
                 "property alias titleItem: title\n"
                 "property alias bodyItem: body\n"
                 "}\n");
        QVERIFY(window);
        QVERIFY(drawn(window.get()));
        auto *column = window->contentItem()->childItems().value(0);
        QVERIFY(column);
        QObject *title = column->property("titleItem").value<QObject *>();
        QObject *body = column->property("bodyItem").value<QObject *>();
        QVERIFY(title && body);
        QCOMPARE(title->property("isTitle").toBool(), true);
        QCOMPARE(title->property("pointSize").toReal(), 24.0);
        // The title call selects the bold family and the body call the regular one; isTitle is
        // what tells the two apart.
        QCOMPARE(title->property("font").value<QFont>().family(), u"GravenCondCBold"_s);
        QCOMPARE(body->property("isTitle").toBool(), false);
        QCOMPARE(body->property("font").value<QFont>().family(), u"GravenCondC"_s);
    }

    // Neither view has had a font call, so these are the values a screen gets when it sets no
    // size.
    void fontViewsStartAtEighteen()
    {
        auto window = show(
            "CustomFont { objectName: \"label\" }\nCustomFontTextView { objectName: \"view\" }");
        QVERIFY(window);
        for (const char *name : {"label", "view"}) {
            QObject *view = window->findChild<QObject *>(QLatin1String(name));
            QVERIFY(view);
            QCOMPARE(view->property("pointSize").toReal(), 18.0);
            QCOMPARE(view->property("isTitle").toBool(), false);
        }
    }

    void modalHostPresentsAndDismisses()
    {
        t->navigator.setRoot(0, new MainMenuScreen(t->services));
        auto window =
            show("ModalHost { objectName: \"modal\"; anchors.fill: parent }\n"
                 "MainTabBar { y: 580; width: parent.width; titles: [\"Menu\", \"Guides\"]; "
                 "enabledTabs: [true, false] }");
        QVERIFY(window);
        QObject *modal = window->findChild<QObject *>(u"modal"_s);
        QVERIFY(modal);
        QVERIFY(!modal->property("visible").toBool());

        t->navigator.present(new MainMenuScreen(t->services));
        QVERIFY(modal->property("visible").toBool());
        QVERIFY(drawn(window.get()));
        t->navigator.dismiss(true);
        // The view reports the end of its slide-out; then the screen is gone.
        QTRY_VERIFY(!t->navigator.presented());
        QVERIFY(!modal->property("visible").toBool());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(drawn(window.get()));
    }

    void screenHostFollowsTheNavigator()
    {
        auto *menu = new MainMenuScreen(t->services);
        t->navigator.setRoot(0, menu);
        auto window = show("NavigationBar { id: bar; width: parent.width; screen: host.topScreen; "
                           "depth: host.depth }\n"
                           "ScreenHost { id: host; objectName: \"host\"; tab: 0; y: 44; width: "
                           "parent.width; height: 500 }\n");
        QVERIFY(window);
        QObject *host = window->findChild<QObject *>(u"host"_s);
        QVERIFY(host);
        QCOMPARE(host->property("depth").toInt(), 1);
        QVERIFY(drawn(window.get()));

        t->navigator.push(new MainMenuScreen(t->services), false);
        QCOMPARE(host->property("depth").toInt(), 2);
        QVERIFY(drawn(window.get()));
        t->navigator.pop(0);
        QCOMPARE(host->property("depth").toInt(), 1);
        // The popped screen goes; its view must have gone first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(drawn(window.get()));
        // A screen taken out from the middle of the stack.
        auto *middle = new MainMenuScreen(t->services);
        auto *top = new MainMenuScreen(t->services);
        t->navigator.push(middle, false);
        t->navigator.push(top, true);
        QCOMPARE(host->property("depth").toInt(), 3);
        t->navigator.removeAt(0, 1);
        QCOMPARE(host->property("depth").toInt(), 2);
        QCOMPARE(host->property("topScreen").value<QObject *>(), top);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(drawn(window.get()));
        // A new root replaces the whole stack.
        t->navigator.setRoot(0, new MainMenuScreen(t->services));
        QCOMPARE(host->property("depth").toInt(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(drawn(window.get()));
    }
};

// Windows, fonts and input events need a GUI application object, which this macro creates before
// running the slots.
QTEST_MAIN(TestComponents)
#include "tst_components.moc"
