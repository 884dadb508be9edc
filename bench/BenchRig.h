#pragma once

// What the benches that drive real screens share: the state services in a
// folder of their own, an event pump, and the demo server with the real client
// pointed at it.
#include "cache/DataCache.h"
#include "services/AlertPresenter.h"
#include "services/Config.h"
#include "services/Device.h"
#include "services/HttpClient.h"
#include "services/Localizer.h"
#include "services/MenuPresenter.h"
#include "services/Navigator.h"
#include "services/ProgressOverlay.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"
#include "services/SystemServices.h"
#include "store/LocalStore.h"
#include "services/UserDefaults.h"

#if __has_include("DemoServer.h") && __has_include("services/QtHttpClient.h")
#include "DemoServer.h"
#include "services/NetworkAccess.h"
#include "services/QtHttpClient.h"
#define HAVE_DEMO 1
#endif

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

// Answers nothing; the benchmarks feed the screen directly.
class SilentHttpClient : public HttpClient
{
public:
    void send(const HttpRequest &, QObject *, Success, Failure) override {}
    void fetch(const QUrl &, qint64, QObject *, RawSuccess, Failure) override {}
    void abandonAll() override {} // nothing is ever in flight
};

// The state services; settings and cache in a temporary folder unless named.
struct Env
{
    explicit Env(const QString &defaultsFile = {}, const QString &cacheFolder = {})
        : defaults((QStandardPaths::setTestModeEnabled(true),
                    defaultsFile.isEmpty() ? dir.filePath(QStringLiteral("d.ini")) : defaultsFile))
        , cache(cacheFolder.isEmpty() ? dir.filePath(QStringLiteral("cache")) : cacheFolder)
        , store(dir.filePath(QStringLiteral("ironvale.sqlite")))
        , services(config, localizer, http, defaults, cache, overlay, alerts, navigator, menus,
                   device, system, factory, store)
    {
    }
    QTemporaryDir dir;
    Config config;
    Localizer localizer;
    SilentHttpClient http;
    UserDefaults defaults;
    DataCache cache;
    ProgressOverlay overlay;
    AlertPresenter alerts;
    MenuPresenter menus;
    Device device;
    DesktopSystemServices system;
    ScreenFactory factory;
    LocalStore store;
    Services services;
    Navigator navigator;
};

inline void pump(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

#ifdef HAVE_DEMO
// A demo server of `vehicles` vehicles (on `port`, 0: any free one) and the
// real client pointed at it.
struct DemoRig
{
    explicit DemoRig(int count, int port = 0, const QString &defaultsFile = {},
                     const QString &cacheFolder = {})
        : vehicles(count), server(optionsFor(count, port)), env(defaultsFile, cacheFolder)
    {
    }
    bool start()
    {
        if (!server.start())
            return false;
        server.waitForWorld(); // its building is not part of what is measured
        env.config.pointAt(server.baseUrl());
        http = std::make_unique<QtHttpClient>(NetworkAccess::manager(), env.config.secrets());
        return true;
    }
    static DemoOptions optionsFor(int count, int port)
    {
        DemoOptions options;
        options.vehicles = count;
        options.port = port;
        return options;
    }
    int vehicles;
    DemoServer server;
    Env env;
    std::unique_ptr<QtHttpClient> http;
};
#endif

// The main of a bench that drives screens: a GUI application (offscreen when
// QT_QPA_PLATFORM says so), the screens' log lines off.
inline int runBenchmarks(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The screens' log lines are not part of what is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("ironvale.*.info=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
