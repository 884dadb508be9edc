// The application window driven as a user drives it, against the demo backend:
// tabs, grid cells and the profile's controls are tapped through the QML items,
// and the check is what the window shows.
#include "AppDelegate.h"
#include "CatalogueScreens.h"
#include "Collection1VC.h"
#include "CollectionVC.h"
#include "DemoServer.h"
#include "HullbookProgress.h"
#include "ShellScreens.h"
#include "TankVC.h"
#include "TestServices.h"
#include "VehicleScreens.h"

#include "services/AppContext.h"
#include "services/NetworkAccess.h"
#include "services/QtHttpClient.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(Ironvale_CorePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_CataloguePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_VehiclePlugin)

using namespace Qt::StringLiterals;

namespace {

void collect(QQuickItem *item, const std::function<bool(QQuickItem *)> &match, QList<QQuickItem *> &out)
{
    if (!item || !item->isVisible())
        return;
    if (match(item))
        out.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, match, out);
}

QList<QQuickItem *> visibleItems(QQuickItem *root, const std::function<bool(QQuickItem *)> &match)
{
    QList<QQuickItem *> out;
    collect(root, match, out);
    return out;
}

// Whether a visible piece of text inside `root`, within the window, reads `text`.
bool showsText(QQuickItem *root, const QString &text)
{
    const QRectF window(QPointF(0, 0), root->window()->size());
    return !visibleItems(root, [&](QQuickItem *i) {
                return i->property("text").toString() == text && i->opacity() > 0
                       && window.intersects(i->mapRectToScene(i->boundingRect()));
            }).isEmpty();
}

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<DemoServer> server;
    std::unique_ptr<TestServices> t;
    std::unique_ptr<QtHttpClient> http;
    std::unique_ptr<Services> services;
    std::unique_ptr<AppDelegate> delegate;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    QStringList warnings;

    // The item called `name`, shown or not.
    QQuickItem *named(const QString &name) const { return find(window->contentItem(), name); }
    static QQuickItem *find(QQuickItem *item, const QString &name)
    {
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = find(child, name))
                return found;
        return nullptr;
    }
    QQuickItem *host(int tab) const { return named(u"host"_s + QString::number(tab)); }
    // The tab's page: its navigation bar and its screens.
    QQuickItem *page(int tab) const { return host(tab)->parentItem(); }
    QList<Screen *> stack(int tab) const { return t->navigator.stack(tab); }

    void tap(QQuickItem *item, QPointF at = {-1, -1})
    {
        QVERIFY(item);
        if (at.x() < 0)
            at = QPointF(item->width() / 2, item->height() / 2);
        QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(at).toPoint());
    }
    void tapTab(int tab)
    {
        QQuickItem *bar = named(u"tabBar"_s);
        QVERIFY(bar);
        tap(bar, QPointF(bar->width() * (tab + 0.5) / 5, bar->height() / 2));
    }
    // The grid cell (its delegate) showing row `index` of the tab's top screen.
    QQuickItem *cell(int tab, int index) const
    {
        const auto cells = visibleItems(host(tab), [index](QQuickItem *i) {
            return i->property("cell").isValid() && i->property("index").isValid()
                   && i->property("index").toInt() == index;
        });
        return cells.isEmpty() ? nullptr : cells.first();
    }
    // Waits for the answers and the slide of a new screen.
    void settle()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!t->overlay.isVisible(), 20000);
        // A push or pop still moving: the scene graph advances its animations by
        // frames, so on a slow (sanitizer) build one outlasts the fixed wait.
        for (int tab = 0; tab < 5; ++tab) {
            if (QQuickItem *h = host(tab)) {
                for (QQuickItem *child : h->childItems()) {
                    if (child->property("busy").isValid())
                        QTRY_VERIFY_WITH_TIMEOUT(!child->property("busy").toBool(), 10000);
                }
            }
        }
        QTest::qWait(450);
    }

private slots:
    void init()
    {
        HullbookProgress::shared().reset();
        warnings.clear();
        DemoOptions options;
        options.vehicles = 40;
        server = std::make_unique<DemoServer>(options);
        QVERIFY(server->start());
        t = std::make_unique<TestServices>();
        t->config.pointAt(server->baseUrl());
        http = std::make_unique<QtHttpClient>(NetworkAccess::manager(), t->config.secrets());
        services = std::make_unique<Services>(t->config, t->localizer, *http, t->defaults, t->cache,
                                              t->overlay, t->alerts, t->navigator, t->menus, t->device,
                                              t->system, t->factory, t->store);
        registerShellScreens(t->factory);
        registerCatalogueScreens(t->factory);
        registerVehicleScreens(t->factory);
        AppContext::setServices(services.get());
        delegate = std::make_unique<AppDelegate>(*services, u"test"_s);
        AppDelegate::setInstance(delegate.get());
        delegate->installTabs();

        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath(u"qrc:/qt/qml"_s);
        connect(engine.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &list) {
            for (const QQmlError &e : list)
                warnings.append(e.toString());
        });
        engine->load(QUrl::fromLocalFile(QStringLiteral(IRONVALE_MAIN_QML)));
        QVERIFY(!engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().constFirst());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanup()
    {
        engine.reset();
        window = nullptr;
        AppDelegate::setInstance(nullptr);
        AppContext::setServices(nullptr);
        delegate.reset();
        t->navigator.setRoot(0, new Screen(*services, u"Empty"_s, u"Ironvale/Test"_s)); // screens go first
        for (int tab = 1; tab < t->navigator.tabCount(); ++tab)
            t->navigator.setRoot(tab, new Screen(*services, u"Empty"_s, u"Ironvale/Test"_s));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        services.reset();
        http.reset();
        t.reset();
        server.reset();
    }

    // Hullbook tab → a vehicle → "compare" → a second vehicle → the tab again:
    // the tab's own catalogue stays its root and comes back, and the next pick
    // shows one vehicle, not a comparison with the kept one.
    void compareThenBackToTheTabRoot()
    {
        tapTab(2);
        QCOMPARE(t->navigator.currentTab(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(t->overlay.isSuccess(), 20000); // the first download
        settle();
        auto *root = qobject_cast<CollectionVC *>(stack(2).value(0));
        QVERIFY(root);
        Collection1VC *catalogue = root->collection1VC();
        QTRY_COMPARE(catalogue->count(), 40);
        QVERIFY(showsText(page(2), u"Hullbook"_s));
        const QString first = catalogue->hullbookRecord(0).value(u"short_name"_s).toString();
        QVERIFY(showsText(page(2), first));

        tap(cell(2, 0));
        settle();
        auto *profile = qobject_cast<TankVC *>(t->navigator.top(2));
        QVERIFY(profile);
        QVERIFY(showsText(page(2), first));

        tap(named(u"compare2"_s));
        settle();
        auto *picker = qobject_cast<CollectionVC *>(t->navigator.top(2));
        QVERIFY(picker && picker != root);
        QCOMPARE(stack(2), (QList<Screen *>{root, profile, picker}));

        const QString second = picker->collection1VC()->hullbookRecord(1).value(u"short_name"_s).toString();
        tap(cell(2, 1));
        settle();
        auto *compared = qobject_cast<TankVC *>(t->navigator.top(2));
        QVERIFY(compared && compared != profile);
        QCOMPARE(stack(2), (QList<Screen *>{root, picker, compared}));
        QVERIFY(showsText(page(2), first));
        QVERIFY(showsText(page(2), second));

        tapTab(2); // the current tab again: back to its root
        settle();
        QCOMPARE(stack(2), (QList<Screen *>{root}));
        QCOMPARE(host(2)->property("depth").toInt(), 1);
        QVERIFY(showsText(page(2), u"Hullbook"_s));
        QVERIFY(showsText(page(2), first));

        tap(cell(2, 2));
        settle();
        auto *single = qobject_cast<TankVC *>(t->navigator.top(2));
        QVERIFY(single);
        QCOMPARE(single->unitNumber(), 0);
        QVERIFY(single->unit(2).isEmpty());
        QCOMPARE(stack(2).size(), 2);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // The keyboard: Ctrl+<n> chooses tab n when its screen is part of the build,
    // Esc and Alt+Left go back one screen (and no further than the tab's root),
    // Ctrl+Q quits.
    void keyboardChoosesTabsGoesBackAndQuits()
    {
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(t->navigator.currentTab(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(t->overlay.isSuccess(), 20000);
        settle();
        QVERIFY(showsText(page(2), u"Hullbook"_s));
        QTest::keyClick(window, Qt::Key_4, Qt::ControlModifier); // Players: not in this build
        QCOMPARE(t->navigator.currentTab(), 2);

        Screen *root = stack(2).value(0);
        tap(cell(2, 0));
        settle();
        QCOMPARE(stack(2).size(), 2);
        QTest::keyClick(window, Qt::Key_Escape);
        settle();
        QCOMPARE(stack(2), (QList<Screen *>{root}));
        tap(cell(2, 1));
        settle();
        QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
        settle();
        QCOMPARE(stack(2), (QList<Screen *>{root}));
        QTest::keyClick(window, Qt::Key_Escape); // at the root: stays
        QCOMPARE(stack(2), (QList<Screen *>{root}));
        QVERIFY(showsText(page(2), u"Hullbook"_s));

        QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(t->navigator.currentTab(), 0);
        QVERIFY(page(0)->isVisible());
        QVERIFY(!page(2)->isVisible());

        QSignalSpy quit(engine.get(), &QQmlEngine::quit);
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quit.count(), 1);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
