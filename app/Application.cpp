#include "Application.h"

#include "store/StoreProblem.h"

#include "AppFonts.h"
#include "AreaTours.h"
#include "BrowserProfile.h"
#include "BuiltAreas.h"
#include "ShellLog.h"
#include "ShellScreens.h"
#include "ShellTour.h"
#include "TourSystemServices.h"
#include "WindowState.h"
#include "services/AppContext.h"
#include "services/NetworkAccess.h"
#include "services/QtHttpClient.h"

#if defined(IRONVALE_HAS_DEMO)
#include "DemoServer.h"
#endif
#if defined(IRONVALE_HAS_CATALOGUE)
#include "CatalogueWalk.h"
#endif

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QPointer>
#include <QProcessEnvironment>
#include <QQmlEngineExtensionPlugin>
#include <QQuickWindow>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Ironvale_CorePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ComponentsPlugin)

using namespace Qt::StringLiterals;

namespace {

// A throwaway profile for a tour without --profile.
std::unique_ptr<QTemporaryDir> throwawayProfile(const Config &config)
{
    if (config.tourDirectory.isEmpty() || !config.profileDirectory.isEmpty())
        return nullptr;
    return std::make_unique<QTemporaryDir>();
}

Profile chooseProfile(const Config &config, const QTemporaryDir *throwaway)
{
    if (!config.profileDirectory.isEmpty())
        return Profile::under(config.profileDirectory);
    if (throwaway)
        // Should the throwaway folder fail, the run stops before it starts
        // (Application::run); nothing is written to the user's folders even then.
        return Profile::under(throwaway->isValid() ? throwaway->path()
                                                   : QDir::temp().filePath(u"ironvale-tour"_s));
    return Profile::standard();
}

} // namespace

QHash<QString, QString> Application::processEnvironment()
{
    QHash<QString, QString> environment;
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name : env.keys())
        environment.insert(name, env.value(name));
    return environment;
}

void Application::describe()
{
    QCoreApplication::setOrganizationName(u"Ironvale"_s);
    QCoreApplication::setApplicationName(u"ironvale"_s);
    QGuiApplication::setApplicationDisplayName(u"Ironvale Companion"_s);
    // The desktop entry and icon installed under this id (resources/).
    QGuiApplication::setDesktopFileName(u"app.ironvale.Companion"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(IRONVALE_VERSION));
}

bool Application::prepareFolders(const Config &config, QString *error)
{
    const std::pair<QString, QString> folders[] = {
        {config.tourDirectory, u"The tour's folder %1 can not be created"_s},
        {config.profileDirectory, u"The profile folder %1 can not be created"_s},
    };
    for (const auto &[folder, message] : folders) {
        if (!folder.isEmpty() && !QDir().mkpath(folder)) {
            if (error)
                *error = message.arg(folder);
            return false;
        }
    }
    return true;
}

Application::Application(QGuiApplication &app, Config config)
    : m_app(app)
    , m_config(std::move(config))
    , m_tourProfile(throwawayProfile(m_config))
    , m_profile(chooseProfile(m_config, m_tourProfile.get()))
    , m_defaults(m_profile.settingsFile)
    , m_cache(m_profile.cacheDirectory)
    , m_store(m_profile.databaseFile)
{
    if (m_tourProfile && !m_tourProfile->isValid())
        m_startError = u"The tour's throwaway profile can not be created: %1"_s.arg(
            m_tourProfile->errorString());
    // Before the first network manager is made: pictures go into the profile.
    NetworkAccess::setImageCacheDirectory(m_profile.imageCacheDirectory);
    NetworkAccess::setPictureLimit(m_config.pictureLimitBytes());
    // Nothing a cache write promised is lost on the way out.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app,
                     [this] { m_cache.finishWrites(); });

    const bool touring = !m_config.tourDirectory.isEmpty();
    if (touring)
        TourLog::install();
    // The web engine keeps its data in the program's profile; the tour (without
    // --profile) browses off the record, like its throwaway settings and cache.
    m_browserProfile = std::make_unique<BrowserProfile>(
        m_tourProfile != nullptr, m_profile.webStorageDirectory, m_profile.webCacheDirectory);
    if (m_config.usesDemoBackend())
        startDemoBackend();

    chooseLanguage();

    auto http = std::make_unique<QtHttpClient>(NetworkAccess::manager(), m_config.secrets());
    http->setAnswerLimit(m_config.answerLimitBytes());
    http->setTimeLimit(m_config.timeLimitMs());
    m_http = std::move(http);
    // The tour never hands anything to a real browser or mail client.
    if (touring) {
        auto system = std::make_unique<TourSystemServices>();
        // Pictures the tour saves (the shared board) go with its own.
        system->setPictureFolder(m_config.tourDirectory);
        m_system = std::move(system);
    }
    else
        m_system = std::make_unique<DesktopSystemServices>();
    m_navigator = std::make_unique<Navigator>(5);
    m_services =
        std::make_unique<Services>(m_config, m_localizer, *m_http, m_defaults, m_cache, m_overlay,
                                   m_alerts, *m_navigator, m_menus, m_device, *m_system, m_factory,
                                   m_store);
    m_context.setServices(m_services.get());
    // The store opens on its own thread; what its opening found is told once
    // (now, when the opening already ended while the start ran events).
    const auto tellStoreProblem = [this] { presentStoreProblem(m_store, m_alerts, m_localizer); };
    QObject::connect(&m_store, &LocalStore::problemFound, &m_alerts, tellStoreProblem);
    if (m_store.state() != LocalStore::State::Opening)
        tellStoreProblem();
    registerScreens();
}

Application::~Application()
{
    m_walk.reset();
    m_engine.reset();
    // Nothing written is lost: the cache's pending writes and what they promised
    // (while the screens that asked for them still live).
    m_cache.finishWrites();
    m_context.setServices(nullptr);
    AppDelegate::setInstance(nullptr);
    m_navigator.reset();
}

void Application::chooseLanguage()
{
    // --language wins; otherwise the first of the system's languages (LANGUAGE,
    // LC_ALL, LC_MESSAGES, LANG) that the program speaks; English when none.
    const QStringList wanted = !m_config.language.isEmpty()
                                   ? QStringList{m_config.language}
                                   : QLocale::system().uiLanguages();
    for (const QString &name : wanted) {
        const QString language = name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (language == u"en"_s || m_localizer.loadLanguage(language))
            break;
    }
    qCInfo(lcShell).noquote() << u"Language: %1"_s.arg(
        m_localizer.language().isEmpty() ? u"en"_s : m_localizer.language());
}

void Application::startDemoBackend()
{
#if defined(IRONVALE_HAS_DEMO)
    DemoOptions options;
    for (const QString &region : {u"NA"_s, u"EU"_s, u"RU"_s, u"ASIA"_s})
        options.keys.insert(region, m_config.apiKey(region));
    // A stable port keeps the picture addresses of cached answers valid across
    // runs; the tour (a fresh profile) and a taken port use any free one.
    const bool touring = !m_config.tourDirectory.isEmpty();
    options.port = touring ? 0 : m_config.value(Config::DemoPort).toInt();
    options.growth = m_config.value(Config::DemoGrowth).toInt();
    m_demo = std::make_unique<DemoServer>(options);
    bool started = m_demo->start();
    if (!started && options.port != 0) {
        qCInfo(lcShell).noquote()
            << u"Demo port %1 is taken; using a free one"_s.arg(options.port);
        options.port = 0;
        m_demo = std::make_unique<DemoServer>(options);
        started = m_demo->start();
    }
    if (started) {
        m_config.pointAt(m_demo->baseUrl());
        qCInfo(lcShell).noquote() << u"Demo backend at %1"_s.arg(m_demo->baseUrl().toString());
        return;
    }
    qCWarning(lcShell).noquote() << u"The demo backend could not start"_s;
    m_demo.reset();
#else
    if (m_config.demo)
        qCInfo(lcShell).noquote()
            << u"The demo backend is not part of this build; --demo ignored"_s;
#endif
    // The tour stays on this machine: without its backend, requests fail at once.
    if (!m_config.tourDirectory.isEmpty())
        m_config.pointAt(QUrl(u"http://127.0.0.1:9"_s));
}

void Application::registerScreens()
{
    registerShellScreens(m_factory);
    for (const AreaDescriptor *area : builtAreas())
        area->registerScreens(m_factory);
}

void Application::loadFonts()
{
    QFont base(AppFonts::install());
    base.setPixelSize(17);
    QGuiApplication::setFont(base);
}

bool Application::loadWindow()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_networkFactory = std::make_unique<IronvaleNetworkAccessManagerFactory>();
    m_engine->setNetworkAccessManagerFactory(m_networkFactory.get());
    m_context.install(*m_engine);
    BrowserProfile::provide(*m_engine, *m_browserProfile);
    // The modules live under this resource prefix (not a default import path before Qt 6.5).
    m_engine->addImportPath(u"qrc:/qt/qml"_s);
    m_engine->load(QUrl(u"qrc:/qt/qml/Ironvale/App/Main.qml"_s));
    return !m_engine->rootObjects().isEmpty();
}

void Application::buildTour(QQuickWindow *window)
{
    addShellTourSteps(m_tour, *m_services);
    // The tablet layout: a window wider than 700 points.
    QPointer<QQuickWindow> w(window);
    m_tour.addStep(
        u"menu-tablet"_s,
        [w] {
            if (w)
                w->resize(1024, 768);
        },
        900);
    m_tour.addStep(
        u"menu-phone"_s,
        [w] {
            if (w)
                w->resize(390, 844);
        },
        600);
    // Every other tab whose screen exists.
    Services *s = m_services.get();
    for (int tab = 1; tab < m_navigator->tabCount(); ++tab) {
        if (m_navigator->stack(tab).isEmpty())
            continue;
        // Picture names stay in English whatever the tour's language.
        static const QStringList names = {u"menu"_s, u"guides"_s, u"hullbook"_s, u"players"_s,
                                          u"clans"_s};
        const QString title = names.value(tab, QString::number(tab));
        m_tour.addStep(
            u"tab-"_s + title,
            [s, tab] {
                s->navigator.setCurrentTab(tab);
                s->navigator.popToRoot(tab);
            },
            1500);
    }
    // The areas' own walks through their screens, on the demo backend's data.
#if defined(IRONVALE_HAS_DEMO)
    addAreaTourSteps(m_tour, *m_services);
#endif
    m_tour.addStep(
        u"back-to-menu"_s,
        [s] {
            s->menus.close();
            while (s->alerts.isShowing())
                s->alerts.dismissCurrent();
            if (s->navigator.presented())
                s->navigator.dismiss(false);
            s->navigator.setCurrentTab(0);
        },
        300);
}

int Application::runTour()
{
    auto *window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    if (!window) {
        std::fprintf(stderr, "tour: the root object is not a window\n");
        return 1;
    }
    buildTour(window);
    TourRunner runner(m_tour, window, m_config.tourDirectory);
    int code = 1;
    QObject::connect(&runner, &TourRunner::finished, &m_app, [&code](int exitCode) {
        code = exitCode;
        QCoreApplication::exit(exitCode);
    });
    runner.start();
    QGuiApplication::exec();
    for (const QString &file : runner.writtenFiles())
        std::fprintf(stdout, "tour: wrote %s\n", qPrintable(file));
    for (const QString &error : runner.errors())
        std::fprintf(stderr, "tour: %s\n", qPrintable(error));
    code = runner.exitCode();
    // A tour in another language shows every text in it: a text the table lacks
    // fails the run. Settings (hosts, keys, addresses) pass the look-up as they stand.
    QSet<QString> settings;
    for (const QString &name : m_config.names())
        settings.insert(m_config.value(name));
    // A key mostly in another script than Latin is a text of the table's own language
    // that passed the look-up once more (a composed message).
    const auto alreadyTranslated = [](const QString &key) {
        int latin = 0, other = 0;
        for (const QChar c : key) {
            if (c.isLetter())
                ++(c.script() == QChar::Script_Latin ? latin : other);
        }
        return other > latin;
    };
    std::fprintf(stdout, "tour: language %s\n",
                 qPrintable(m_localizer.language().isEmpty() ? u"en"_s : m_localizer.language()));
    for (const QString &key : m_localizer.untranslated()) {
        if (settings.contains(key) || alreadyTranslated(key))
            continue;
        std::fprintf(stderr, "tour: untranslated (%s): \"%s\"\n",
                     qPrintable(m_localizer.language()), qPrintable(key));
        code = 1;
    }
    TourLog::uninstall();
    return code;
}

void Application::keepWindowState()
{
    auto *window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    if (!window)
        return;
    m_windowState = std::make_unique<WindowState>(m_defaults, *m_navigator);
    m_windowState->restore(*window);
    QPointer<QQuickWindow> w(window);
    QObject::connect(&m_app, &QCoreApplication::aboutToQuit, window, [this, w] {
        if (w)
            m_windowState->save(*w);
    });
}

void Application::openLink(const QString &link)
{
    // A link that is not an area's is refused by that area itself, with a message.
    bool handled = false;
    for (const AreaDescriptor *area : builtAreas()) {
        if (area->openLink) {
            area->openLink(*m_services, link);
            handled = true;
            break;
        }
    }
    if (!handled)
        qCWarning(lcShell).noquote() << u"This build cannot open the link it was given"_s;
}

void Application::showHandedOver(const QString &link)
{
    if (!m_engine || m_engine->rootObjects().isEmpty())
        return;
    if (auto *window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst())) {
        if (window->visibility() == QWindow::Minimized)
            window->showNormal();
        window->raise();
        window->requestActivate();
    }
    if (!link.isEmpty())
        openLink(link);
}

int Application::run()
{
    if (!m_startError.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(m_startError));
        return 1;
    }
    loadFonts();
    m_delegate = std::make_unique<AppDelegate>(*m_services);
    AppDelegate::setInstance(m_delegate.get());
    m_delegate->launch();
    m_delegate->installTabs();

    if (!loadWindow()) {
        std::fprintf(stderr, "The window could not be loaded\n");
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    if (window) {
        // Reading the icon loads the picture and icon plugins: after the first frame.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &m_app,
            [] { QGuiApplication::setWindowIcon(QIcon(u":/images/appicon.png"_s)); },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
#if defined(IRONVALE_HAS_CATALOGUE)
    if (window && CatalogueWalk::isAsked()) {
        auto walk = std::make_unique<CatalogueWalk>(*m_services, window);
        walk->start();
        m_walk = std::move(walk);
    }
#endif
    if (!m_config.tourDirectory.isEmpty())
        return runTour();
    keepWindowState();
    if (!m_config.openLink.isEmpty())
        openLink(m_config.openLink);
    return QGuiApplication::exec();
}
