#include "MainMenuScreen.h"

#include "services/GlobalActions.h"
#include "ShellLog.h"
#include "services/AlertPresenter.h"
#include "services/Config.h"
#include "services/Navigator.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"
#include "services/SystemServices.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {
const QString BrowserScreen = u"BrowserScreen"_s;
const QString AchievementListScreen = u"AchievementListScreen"_s;
const QString NewsSourcesScreen = u"NewsSourcesScreen"_s;
const QString ForumSourcesScreen = u"ForumSourcesScreen"_s;
const QString HumourFeedScreen = u"HumourFeedScreen"_s;
// The more-apps gallery, registered by its class name or as "AppGallery".
const QStringList AppGalleryNames = {u"AppGalleryScreen"_s, u"AppGallery"_s};

bool hasGallery(const ScreenFactory &factory)
{
    for (const QString &name : AppGalleryNames) {
        if (factory.has(name))
            return true;
    }
    return false;
}

// Fills each "%@" of a format, in order, with the next value.
QString fillFormat(QString format, const QStringList &values)
{
    qsizetype from = 0;
    for (const QString &value : values) {
        const qsizetype at = format.indexOf(u"%@"_s, from);
        if (at < 0)
            break;
        format.replace(at, 2, value);
        from = at + value.size();
    }
    return format;
}

ButtonState imageButton(const QString &image)
{
    ButtonState button;
    button.image = image;
    return button;
}
} // namespace

MainMenuScreen::MainMenuScreen(Services &services, QObject *parent)
    : Screen(services, u"MainMenuScreen"_s, u"Ironvale/Shell"_s, parent)
{
}

void MainMenuScreen::setUp()
{
    Screen::setUp();
    setTitle(localizedText(u"Menu"_s));

    ButtonState menuButton;
    menuButton.image = u"menu"_s;
    menuButton.isTemplate = true;
    setLeftBarButton(menuButton, [this] { presentMenuFromNav(leftBarButtonSender()); });
    // Beside the menu: the starred players, clans and vehicles.
    if (services().factory.has(u"FavouritesScreen"_s)) {
        ButtonState favourites;
        favourites.title = u"\u2605"_s;
        setRightBarButton(favourites, [this] { pushFavourites(); });
    }

    m_menuStyle = 0;

    m_forum = imageButton(localizedText(u"Forum.png"_s));
    m_news = imageButton(localizedText(u"News.png"_s));
    m_achievements = imageButton(localizedText(u"btn_achiev.png"_s));
    const ScreenFactory &factory = services().factory;
    m_forum.enabled = factory.has(ForumSourcesScreen);
    m_news.enabled = factory.has(NewsSourcesScreen);
    m_achievements.enabled = factory.has(AchievementListScreen);
    emit buttonsChanged();

    m_tabTitles.clear();
    for (const QString &title : {u"Menu"_s, u"Guides"_s, u"Hullbook"_s, u"Players"_s, u"Clans"_s})
        m_tabTitles.append(localizedText(title));
    emit tabTitlesChanged();

    m_versionText.clear();
    emit versionTextChanged();
}

QVariantMap MainMenuScreen::available() const
{
    const ScreenFactory &factory = services().factory;
    const bool gallery = hasGallery(factory);
    return {
        {u"pushTessmark"_s, true},
        {u"pushAchievements"_s, factory.has(AchievementListScreen)},
        {u"pushNews"_s, factory.has(NewsSourcesScreen)},
        {u"pushForum"_s, factory.has(ForumSourcesScreen)},
        {u"pushBlog"_s, factory.has(BrowserScreen)},
        {u"Grinbox"_s, factory.has(HumourFeedScreen)},
        {u"socialPages"_s, factory.has(BrowserScreen)},
        {u"moreApps"_s, gallery},
    };
}

const QList<MenuItem> &MainMenuScreen::menuItems()
{
    if (!m_menuItemsBuilt) {
        m_menuItemsBuilt = true;
        m_menuItems = {
            {u"Facebook"_s, u"fb-icon.png"_s, [this] { openSocialPage(Config::WebFacebook); }},
            {u"Google+"_s, u"google-icon.png"_s, [this] { openSocialPage(Config::WebGooglePlus); }},
            {u"Twitter"_s, u"twitter-icon.png"_s, [this] { openSocialPage(Config::WebTwitter); }},
            {u"YouTube"_s, u"youtube-icon.png"_s, [this] { openSocialPage(Config::WebYouTube); }},
            {u"Feedback"_s, u"email.png"_s, [this] { openFeedbackMail(); }},
            {u"More Apps"_s, u"More_Icon.png"_s, [this] { presentMoreApps(); }},
        };
    }
    // An entry whose screen is not registered (yet) is shown disabled; checked
    // on every opening, so a screen registered later enables its entry.
    const bool web = services().factory.has(BrowserScreen);
    const bool gallery = hasGallery(services().factory);
    for (MenuItem &item : m_menuItems) {
        if (item.text == u"More Apps"_s)
            item.enabled = gallery;
        else if (item.text != u"Feedback"_s)
            item.enabled = web;
    }
    return m_menuItems;
}

MainMenuScreen::Sender MainMenuScreen::leftBarButtonSender() const
{
    return Sender{true, leftBarButton().image, {}};
}

QList<MenuItem> MainMenuScreen::shownMenuItems()
{
    QList<MenuItem> items = menuItems();
    for (MenuItem &item : items)
        item.text = localizedText(item.text);
    return items;
}

void MainMenuScreen::presentMenuFromNav(const Sender &sender)
{
    MenuPresenter::Request request;
    request.items = shownMenuItems();
    request.style = m_menuStyle;
    request.alignment = sender.isLeftBarButton ? MenuPresenter::Left : MenuPresenter::Right;
    request.anchor = MenuPresenter::NavigationBar;
    request.anchorRect = sender.rect;
    request.navigationBarImage = sender.image;
    request.owner = this;
    services().menus.present(std::move(request));
}

void MainMenuScreen::presentMenuInPopover(const Sender &sender)
{
    MenuPresenter::Request request;
    request.items = shownMenuItems();
    request.style = m_menuStyle;
    request.alignment = sender.isLeftBarButton ? MenuPresenter::Left : MenuPresenter::Right;
    request.anchor = MenuPresenter::Popover;
    request.anchorRect = sender.rect;
    request.owner = this;
    services().menus.present(std::move(request));
}

void MainMenuScreen::presentMenuFromButton(const QRectF &rect)
{
    presentMenuFromNav(Sender{false, {}, rect});
}

void MainMenuScreen::pushScreen(const QString &name, const char *property, const QString &value)
{
    Screen *screen = services().factory.create(name, services());
    if (!screen) {
        qCInfo(lcShell).noquote() << u"Screen %1 is not available"_s.arg(name);
        return;
    }
    if (property)
        screen->setProperty(property, value);
    services().navigator.push(screen, true);
}

void MainMenuScreen::pushFavourites()
{
    pushScreen(u"FavouritesScreen"_s);
}

void MainMenuScreen::pushTessmark()
{
    AlertRequest alert;
    alert.title = localizedText(u"Leaving Confirmation"_s);
    alert.message = localizedText(u"Are you sure you want to open Ironvale website in your browser?"_s);
    alert.style = AlertRequest::Alert;
    Services *s = &services();
    alert.buttons = {
        AlertButton{localizedText(u"Stay"_s), AlertButton::Cancel,
                    [] { qCInfo(lcShell).noquote() << u"User chose to stay"_s; }},
        AlertButton{localizedText(u"Open in browser"_s), AlertButton::Default,
                    [s] {
                        GlobalActions(*s).openExternally(
                            s->localizedText(s->config.value(Config::WebOfficial)));
                        qCInfo(lcShell).noquote() << u"User chose to leave"_s;
                    }},
    };
    alert.presenter = this;
    services().alerts.present(std::move(alert));
}

void MainMenuScreen::pushAchievements()
{
    pushScreen(AchievementListScreen);
}

void MainMenuScreen::pushNews()
{
    pushScreen(NewsSourcesScreen);
}

void MainMenuScreen::pushForum()
{
    pushScreen(ForumSourcesScreen);
}

void MainMenuScreen::pushBlog()
{
    pushScreen(BrowserScreen, "link", services().config.value(Config::WebBlog));
}

void MainMenuScreen::Grinbox()
{
    pushScreen(HumourFeedScreen, "feedAddress", services().config.value(Config::FeedHumour));
}

void MainMenuScreen::openSocialPage(const QString &configName)
{
    pushScreen(BrowserScreen, "link", localizedText(services().config.value(configName)));
}

QString MainMenuScreen::feedbackSubject() const
{
    QString name = QGuiApplication::applicationDisplayName();
    return fillFormat(localizedText(u"%@ %@"_s), {name, QStringLiteral(IRONVALE_VERSION)});
}

QString MainMenuScreen::feedbackBody() const
{
    const SystemServices &system = services().system;
    const QStringList languages = system.preferredLanguages();
    return fillFormat(u"Model: %@ %@ Version: %@, Localization: %@"_s,
                      {system.deviceModel(), system.systemName(), system.systemVersion(),
                       languages.isEmpty() ? QString() : languages.first()});
}

void MainMenuScreen::openFeedbackMail()
{
    SystemServices &system = services().system;
    if (!system.canSendMail()) {
        qCInfo(lcShell).noquote() << u"Mail can not be sent from this device"_s;
        return;
    }
    m_composerOpen = system.composeMail({services().config.value(Config::MailFeedback)},
                                        feedbackSubject(), feedbackBody());
}

void MainMenuScreen::mailFinished(int result)
{
    Q_UNUSED(result);
    m_composerOpen = false;
}

void MainMenuScreen::presentMoreApps()
{
    for (const QString &name : AppGalleryNames) {
        if (services().factory.has(name)) {
            if (Screen *screen = services().factory.create(name, services()))
                services().navigator.present(screen, true);
            return;
        }
    }
    qCInfo(lcShell).noquote() << u"Screen AppGalleryScreen is not available"_s;
}
