#pragma once

#include "AppDelegate.h"
#include "Tour.h"
#include "cache/DataCache.h"
#include "services/AlertPresenter.h"
#include "services/AppContext.h"
#include "services/Config.h"
#include "services/Device.h"
#include "services/Localizer.h"
#include "services/MenuPresenter.h"
#include "services/Navigator.h"
#include "services/Profile.h"
#include "services/ProgressOverlay.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"
#include "services/SystemServices.h"
#include "services/UserDefaults.h"
#include "store/LocalStore.h"

#include <QQmlApplicationEngine>
#include <QTemporaryDir>

#include <memory>

class QGuiApplication;
class QQuickWindow;
class HttpClient;
class DemoServer;
class WindowState;
class BrowserProfile;
class IronvaleNetworkAccessManagerFactory;

// The running program: the services, the screens of every area that is built,
// the start-up, the window, and (with --tour) the scripted tour.
class Application
{
public:
    // Names and version of the program (before anything reads them).
    static void describe();
    static QHash<QString, QString> processEnvironment();
    // Makes the folders the run writes into (the tour's pictures, the profile);
    // false and `error` when one cannot be made.
    static bool prepareFolders(const Config &config, QString *error);

    Application(QGuiApplication &app, Config config);
    ~Application();

    int run();
    // What a later launch on the same profile asked for: the window comes to
    // the front and opens `link` (none: only the window).
    void showHandedOver(const QString &link);

private:
    void chooseLanguage();
    void startDemoBackend();
    void registerScreens();
    void loadFonts();
    bool loadWindow();
    void buildTour(QQuickWindow *window);
    int runTour();
    // The window's place, size and tab as the user left them (not on the tour).
    void keepWindowState();
    // An ironvale:// link of the command line, opened once the window is up.
    void openLink(const QString &link);

    QGuiApplication &m_app;
    Config m_config;
    // The tour runs on a throwaway profile unless --profile names one: it never
    // touches the user's files, and always starts as a first run.
    std::unique_ptr<QTemporaryDir> m_tourProfile;
    Profile m_profile;
    QString m_startError; // set when the run cannot start
#if defined(IRONVALE_HAS_DEMO)
    std::unique_ptr<DemoServer> m_demo;
#endif
    Localizer m_localizer;
    std::unique_ptr<HttpClient> m_http;
    UserDefaults m_defaults;
    DataCache m_cache;
    LocalStore m_store;
    ProgressOverlay m_overlay;
    AlertPresenter m_alerts;
    MenuPresenter m_menus;
    Device m_device;
    std::unique_ptr<SystemServices> m_system;
    ScreenFactory m_factory;
    std::unique_ptr<Services> m_services;
    // What QML sees as `AppContext`; installed on the engine, which goes first.
    AppContext m_context{nullptr};
    std::unique_ptr<AppDelegate> m_delegate;
    Tour m_tour;
    std::unique_ptr<WindowState> m_windowState;
    std::unique_ptr<IronvaleNetworkAccessManagerFactory> m_networkFactory;
    // The walk bench_memory measures, when asked for.
    std::unique_ptr<QObject> m_walk;
    // Where the browser keeps its data; outlives the engine that reads it.
    std::unique_ptr<BrowserProfile> m_browserProfile;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Last: the screens it owns go before the services they use.
    std::unique_ptr<Navigator> m_navigator;
};
