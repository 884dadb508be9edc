#include "AppDelegate.h"

#include "MainMenuScreen.h"
#include "ShellLog.h"
#include "IronvaleBuildVersion.h"
#include "cache/DataCache.h"
#include "services/AlertPresenter.h"
#include "services/Config.h"
#include "services/Navigator.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"
#include "services/UserDefaults.h"

#include <QJSEngine>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {
// A QPointer turns null when the delegate is destroyed, so instance() and create() then return
// null instead of a dangling pointer. It does not own the delegate.
QPointer<AppDelegate> g_delegate;
}

const QStringList AppDelegate::TabRootScreens = {
    u"MainMenuScreen"_s, u"GuidesScreen"_s, u"CataloguePicker"_s, u"PlayerSearchScreen"_s, u"ClanSearchScreen"_s};

QString AppDelegate::currentBuildVersion()
{
    return QStringLiteral(IRONVALE_BUILD_VERSION);
}

AppDelegate::AppDelegate(Services &services, const QString &buildVersion, QObject *parent)
    : QObject(parent), m_services(services), m_buildVersion(buildVersion), m_rating(services)
{
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::installTabs()
{
    for (int tab = 0; tab < TabRootScreens.size() && tab < m_services.navigator.tabCount(); ++tab) {
        if (!m_services.navigator.stack(tab).isEmpty())
            continue;
        if (Screen *screen = m_services.factory.create(TabRootScreens.at(tab), m_services)) {
            m_services.navigator.setRoot(tab, screen);
            if (auto *menu = qobject_cast<MainMenuScreen *>(screen)) {
                connect(menu, &MainMenuScreen::tabTitlesChanged, this, [this, menu] {
                    m_tabTitles = menu->tabTitles();
                    emit tabsChanged();
                });
                menu->setUpOnce();
                m_tabTitles = menu->tabTitles();
            }
        }
    }
    if (m_tabTitles.isEmpty()) {
        for (const QString &title :
             {u"Menu"_s, u"Guides"_s, u"Hullbook"_s, u"Players"_s, u"Clans"_s})
            m_tabTitles.append(m_services.localizedText(title));
    }
    emit tabsChanged();
}

QVariantList AppDelegate::tabEnabled() const
{
    QVariantList enabled;
    for (int tab = 0; tab < TabRootScreens.size(); ++tab)
        enabled.append(!m_services.navigator.stack(tab).isEmpty());
    return enabled;
}

bool AppDelegate::hasScreen(const QString &name) const
{
    return m_services.factory.has(name);
}

bool AppDelegate::launch()
{
    UserDefaults &defaults = m_services.defaults;
    if (defaults.boolForKey(m_buildVersion)) {
        m_firstRun = false;
        qCInfo(lcShell).noquote() << u"Not first Run"_s;
    } else if (!storeFirstRunFlag()) {
        // A flag that could not be stored would make every start a first one
        // and wipe the cache each time: nothing is wiped, and the user is told.
        m_firstRun = false;
        m_settingsUnsaved = true;
        warnSettingsUnsaved();
    } else {
        m_firstRun = true;
        defaults.removePersistentDomain();
        defaults.setObject(m_buildVersion, true);
        defaults.synchronize();
        removeOldDatFiles();
        qCInfo(lcShell).noquote() << u"First Run!!!"_s;
    }
    applyBarAppearance();
    configureRatingPrompt();
    return true;
}

bool AppDelegate::storeFirstRunFlag()
{
    m_services.defaults.setObject(m_buildVersion, true);
    return m_services.defaults.synchronize();
}

void AppDelegate::warnSettingsUnsaved()
{
    const QString path = m_services.defaults.filePath();
    qCWarning(lcShell).noquote()
        << u"The settings can not be saved to %1: choices are kept only until the program "
           u"quits, and the cache is not wiped"_s.arg(path);
    AlertRequest alert;
    alert.title = m_services.localizedText(u"Settings can not be saved"_s);
    // The path replaces %@ only after the lookup, so the text looked up is the same for every
    // path.
    alert.message =
        m_services
            .localizedText(u"The settings file %@ can not be written. Your choices are kept only "
                           u"until you quit."_s)
            .replace(u"%@"_s, path);
    alert.buttons.append({m_services.localizedText(u"Dismiss"_s), AlertButton::Default, {}});
    m_services.alerts.present(alert);
}

void AppDelegate::removeOldDatFiles()
{
    m_services.cache.purge();
}

void AppDelegate::applyBarAppearance()
{
    BarAppearance bars;
    bars.opaque = true;
    bars.navigationBackground = QColor(Qt::black);
    bars.navigationTitle = QColor(Qt::white);
    bars.tabBackground = QColor(Qt::black);
    // Light gray: two thirds white.
    bars.tabIconNormal = QColor::fromRgbF(2.0 / 3, 2.0 / 3, 2.0 / 3);
    bars.tabTitleNormal = bars.tabIconNormal;
    bars.tabTitleSelected = QColor(Qt::white);
    // The signal goes out only when a value differs, so repeated calls with the same look cause no
    // redraw.
    if (!(bars == m_bars)) {
        m_bars = bars;
        emit barAppearanceChanged();
    }
}

void AppDelegate::configureRatingPrompt()
{
    m_rating.setAppId(m_services.config.value(Config::StoreId));
    m_rating.setDaysUntilPrompt(5);
    m_rating.setUsesUntilPrompt(5);
    m_rating.setSignificantEventsUntilPrompt(-1);
    m_rating.setTimeBeforeReminding(2);
    m_rating.setDebug(false);
    m_rating.appLaunched(true);
}

void AppDelegate::setInstance(AppDelegate *delegate)
{
    g_delegate = delegate;
}

AppDelegate *AppDelegate::instance()
{
    return g_delegate.data();
}

AppDelegate *AppDelegate::create(QQmlEngine *, QJSEngine *)
{
    AppDelegate *delegate = g_delegate.data();
    // A QML engine takes ownership of a singleton returned by such a factory unless told
    // otherwise, and would delete the delegate along with itself.
    if (delegate)
        QJSEngine::setObjectOwnership(delegate, QJSEngine::CppOwnership);
    return delegate;
}
