#pragma once

// The application window (app/Main.qml) on the demo backend, with the screens
// of the areas a test registers, for tests that drive it as a user does:
// through its items (taps) and the keyboard, checking what it shows.

#include "AppDelegate.h"
#include "DemoServer.h"
#include "ShellScreens.h"
#include "TestServices.h"

#include "services/AppContext.h"
#include "services/NetworkAccess.h"
#include "services/QtHttpClient.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <functional>
#include <memory>

class WindowHarness
{
public:
    using Registration = void (*)(ScreenFactory &);

    std::unique_ptr<DemoServer> server;
    std::unique_ptr<TestServices> t;
    std::unique_ptr<QtHttpClient> http;
    std::unique_ptr<Services> services;
    std::unique_ptr<AppDelegate> delegate;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    QStringList warnings;

    // The window over a demo backend of `vehicles` vehicles, the shell's screens
    // and those of `areas` registered, in `language` (a bundled table) when given.
    void startWindow(const QList<Registration> &areas, int vehicles = 40, const QString &language = {})
    {
        warnings.clear();
        DemoOptions options;
        options.vehicles = vehicles;
        server = std::make_unique<DemoServer>(options);
        QVERIFY(server->start());
        t = std::make_unique<TestServices>();
        t->config.pointAt(server->baseUrl());
        if (!language.isEmpty())
            QVERIFY(t->localizer.loadLanguage(language));
        http = std::make_unique<QtHttpClient>(NetworkAccess::manager(), t->config.secrets());
        services = std::make_unique<Services>(t->config, t->localizer, *http, t->defaults, t->cache,
                                              t->overlay, t->alerts, t->navigator, t->menus, t->device,
                                              t->system, t->factory, t->store);
        registerShellScreens(t->factory);
        for (Registration area : areas)
            area(t->factory);
        context = std::make_unique<AppContext>(services.get());
        delegate = std::make_unique<AppDelegate>(*services, QStringLiteral("test"));
        AppDelegate::setInstance(delegate.get());
        delegate->installTabs();

        engine = std::make_unique<QQmlApplicationEngine>();
        context->install(*engine);
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QObject::connect(engine.get(), &QQmlEngine::warnings, engine.get(), [this](const QList<QQmlError> &list) {
            for (const QQmlError &e : list)
                warnings.append(e.toString());
        });
        engine->load(QUrl::fromLocalFile(QStringLiteral(IRONVALE_MAIN_QML)));
        QVERIFY(!engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().constFirst());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void stopWindow()
    {
        engine.reset();
        window = nullptr;
        AppDelegate::setInstance(nullptr);
        context.reset();
        delegate.reset();
        if (t) {
            for (int tab = 0; tab < t->navigator.tabCount(); ++tab) // screens go first
                t->navigator.setRoot(tab, new Screen(*services, QStringLiteral("Empty"), QStringLiteral("Ironvale/Test")));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        services.reset();
        http.reset();
        t.reset();
        server.reset();
    }

    // Visible items under `root` (itself included) that `match`.
    static QList<QQuickItem *> visibleItems(QQuickItem *root, const std::function<bool(QQuickItem *)> &match)
    {
        QList<QQuickItem *> out;
        collect(root, match, out);
        return out;
    }

    // Whether a visible piece of text inside `root`, within the window, reads `text`.
    static bool showsText(QQuickItem *root, const QString &text)
    {
        const QRectF window(QPointF(0, 0), root->window()->size());
        return !visibleItems(root, [&](QQuickItem *i) {
                    return i->property("text").toString() == text && i->opacity() > 0
                           && window.intersects(i->mapRectToScene(i->boundingRect()));
                }).isEmpty();
    }

    // The item called `name`, shown or not.
    QQuickItem *named(const QString &name) const { return find(window->contentItem(), name); }
    QQuickItem *host(int tab) const { return named(QStringLiteral("host") + QString::number(tab)); }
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
        QQuickItem *bar = named(QStringLiteral("tabBar"));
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
        for (int tab = 0; tab < t->navigator.tabCount(); ++tab) {
            if (QQuickItem *h = host(tab))
                QTRY_VERIFY_WITH_TIMEOUT(!h->property("busy").toBool(), 10000);
        }
        // Then one frame drawn of what has settled.
        QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
        window->update();
        QVERIFY(drawn.wait(10000));
    }

private:
    static void collect(QQuickItem *item, const std::function<bool(QQuickItem *)> &match, QList<QQuickItem *> &out)
    {
        if (!item || !item->isVisible())
            return;
        if (match(item))
            out.append(item);
        for (QQuickItem *child : item->childItems())
            collect(child, match, out);
    }
    static QQuickItem *find(QQuickItem *item, const QString &name)
    {
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = find(child, name))
                return found;
        return nullptr;
    }
};
