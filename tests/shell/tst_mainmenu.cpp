#include "MainMenuScreen.h"
#include "TestScreens.h"
#include "TestServices.h"

#include <QGuiApplication>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Registers a substitute under any screen name; className() then returns that name, which is how
// tests tell which screen was opened.
void registerAddressScreen(TestServices &t, const QString &name)
{
    // The name is captured by value because the creator runs later, when the caller's string may
    // be gone.
    t.factory.registerScreen(
        name, [name](Services &s) -> Screen * { return new AddressScreen(s, name); });
}

// The menu as the first tab's root, loaded.
MainMenuScreen *installMenu(TestServices &t)
{
    auto *menu = new MainMenuScreen(t.services);
    t.navigator.setRoot(0, menu);
    menu->setUpOnce();
    return menu;
}

int indexOfItem(MainMenuScreen *menu, const QString &text)
{
    const QList<MenuItem> &items = menu->menuItems();
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).text == text)
            return i;
    }
    return -1;
}
} // namespace

class TestMainMenu : public QObject
{
    Q_OBJECT

private slots:
    // The display name forms the first part of the feedback subject, so it is fixed once before
    // the tests run.
    void initTestCase() { QGuiApplication::setApplicationDisplayName(u"Ironvale Companion"_s); }

    void loadSetsTheScreenUp()
    {
        TestServices t;
        MainMenuScreen *menu = installMenu(t);
        QCOMPARE(menu->title(), u"Menu"_s);
        QVERIFY(menu->hasLeftBarButton());
        QCOMPARE(menu->leftBarButton().image, u"menu"_s);
        QVERIFY(menu->leftBarButton().isTemplate);
        QCOMPARE(menu->menuStyle(), 0);
        QCOMPARE(menu->buttonForum().image, u"Forum.png"_s);
        QCOMPARE(menu->buttonNews().image, u"News.png"_s);
        QCOMPARE(menu->buttonAchievements().image, u"btn_achiev.png"_s);
        QCOMPARE(menu->tabTitles(),
                 (QStringList{u"Menu"_s, u"Guides"_s, u"Hullbook"_s, u"Players"_s, u"Clans"_s}));
        QVERIFY(menu->versionText().isEmpty());
    }

    void titlesAndImagesPassTheLocalizationTable()
    {
        TestServices t;
        QVERIFY(t.setTranslations({{u"Menu"_s, u"Меню"_s},
                                   {u"Hullbook"_s, u"Ангар"_s},
                                   {u"News.png"_s, u"News_ru.png"_s}}));
        MainMenuScreen *menu = installMenu(t);
        QCOMPARE(menu->title(), u"Меню"_s);
        QCOMPARE(menu->tabTitles().at(0), u"Меню"_s);
        QCOMPARE(menu->tabTitles().at(2), u"Ангар"_s);
        QCOMPARE(menu->buttonNews().image, u"News_ru.png"_s);
        QCOMPARE(menu->buttonForum().image, u"Forum.png"_s);
    }

    void dropDownHasSixItemsInOrder()
    {
        TestServices t;
        // The item texts are shown as they stand, whatever the table says.
        QVERIFY(t.setTranslations({{u"Feedback"_s, u"Отзыв"_s}}));
        MainMenuScreen *menu = installMenu(t);
        const QList<MenuItem> &items = menu->menuItems();
        const QList<std::pair<QString, QString>> expected = {
            {u"Facebook"_s, u"fb-icon.png"_s},     {u"Google+"_s, u"google-icon.png"_s},
            {u"Twitter"_s, u"twitter-icon.png"_s}, {u"YouTube"_s, u"youtube-icon.png"_s},
            {u"Feedback"_s, u"email.png"_s},       {u"More Apps"_s, u"More_Icon.png"_s},
        };
        QCOMPARE(items.size(), expected.size());
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items.at(i).text, expected.at(i).first);
            QCOMPARE(items.at(i).image, expected.at(i).second);
            QVERIFY(items.at(i).action);
        }
        // Built once, then kept.
        QCOMPARE(&menu->menuItems(), &items);
        QCOMPARE(menu->menuItems().constData(), items.constData());
    }

    // The web links and More Apps are disabled until their screens exist;
    // Feedback needs none.
    void dropDownEntriesNeedTheirScreens_data()
    {
        QTest::addColumn<QStringList>("registered");
        QTest::addColumn<QStringList>("enabled");
        QTest::newRow("none") << QStringList() << QStringList{u"Feedback"_s};
        QTest::newRow("web view")
            << QStringList{u"BrowserScreen"_s}
            << QStringList{u"Facebook"_s, u"Google+"_s, u"Twitter"_s, u"YouTube"_s, u"Feedback"_s};
        QTest::newRow("gallery") << QStringList{u"AppGalleryScreen"_s}
                                 << QStringList{u"Feedback"_s, u"More Apps"_s};
    }
    void dropDownEntriesNeedTheirScreens()
    {
        QFETCH(QStringList, registered);
        QFETCH(QStringList, enabled);
        TestServices t;
        MainMenuScreen *menu = installMenu(t);
        menu->triggerBarButton(0); // opened before the screens exist
        t.menus.close();
        for (const QString &name : registered)
            registerAddressScreen(t, name);
        menu->triggerBarButton(0);
        QStringList shown;
        for (const MenuItem &item : t.menus.request().items)
            if (item.enabled)
                shown.append(item.text);
        QCOMPARE(shown, enabled);
        // Choosing a disabled entry does nothing.
        if (!enabled.contains(u"Facebook"_s)) {
            t.menus.choose(indexOfItem(menu, u"Facebook"_s));
            QVERIFY(t.menus.isOpen());
            QCOMPARE(t.navigator.stack(0).size(), 1);
        }
    }

    void alignmentFollowsTheSender()
    {
        TestServices t;
        MainMenuScreen *menu = installMenu(t);

        menu->triggerBarButton(0); // the left bar button
        QVERIFY(t.menus.isOpen());
        QCOMPARE(t.menus.alignment(), int(MenuPresenter::Left));
        QCOMPARE(t.menus.anchor(), int(MenuPresenter::NavigationBar));
        QCOMPARE(t.menus.style(), 0);
        QCOMPARE(t.menus.navigationBarImage(), u"menu"_s);
        QCOMPARE(t.menus.request().items.size(), 6);
        t.menus.close();

        menu->presentMenuFromButton(QRectF(300, 100, 40, 40));
        QVERIFY(t.menus.isOpen());
        QCOMPARE(t.menus.alignment(), int(MenuPresenter::Right));
        QCOMPARE(t.menus.request().items.size(), 6);
        t.menus.close();

        menu->presentMenuInPopover(MainMenuScreen::Sender{true, u"menu"_s, QRectF(0, 0, 44, 44)});
        QCOMPARE(t.menus.anchor(), int(MenuPresenter::Popover));
        QCOMPARE(t.menus.alignment(), int(MenuPresenter::Left));
    }

    void socialItemsOpenTheirPagesInTheWebView_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("setting");
        QTest::newRow("Facebook") << u"Facebook"_s << Config::WebFacebook;
        QTest::newRow("Google+") << u"Google+"_s << Config::WebGooglePlus;
        QTest::newRow("Twitter") << u"Twitter"_s << Config::WebTwitter;
        QTest::newRow("YouTube") << u"YouTube"_s << Config::WebYouTube;
    }
    void socialItemsOpenTheirPagesInTheWebView()
    {
        QFETCH(QString, item);
        QFETCH(QString, setting);
        TestServices t;
        t.config.set(setting, u"https://social.example/ironvale"_s);
        // The page addresses are localizable.
        QVERIFY(t.setTranslations(
            {{u"https://social.example/ironvale"_s, u"https://social.example/ironvale-ru"_s}}));
        registerAddressScreen(t, u"BrowserScreen"_s);
        MainMenuScreen *menu = installMenu(t);
        QVERIFY(menu->available().value(u"socialPages"_s).toBool());

        menu->triggerBarButton(0);
        t.menus.choose(indexOfItem(menu, item));
        QVERIFY(!t.menus.isOpen());
        auto *page = qobject_cast<AddressScreen *>(t.navigator.top(0));
        QVERIFY(page);
        QCOMPARE(page->className(), u"BrowserScreen"_s);
        QCOMPARE(page->link, u"https://social.example/ironvale-ru"_s);
    }

    void pushesBuildTheirScreens_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("setting"); // the address handed over, if any
        QTest::newRow("achievements")
            << u"pushAchievements"_s << u"AchievementListScreen"_s << QString();
        QTest::newRow("news") << u"pushNews"_s << u"NewsSourcesScreen"_s << QString();
        QTest::newRow("forum") << u"pushForum"_s << u"ForumSourcesScreen"_s << QString();
        QTest::newRow("blog") << u"pushBlog"_s << u"BrowserScreen"_s << Config::WebBlog;
        QTest::newRow("humour feed") << u"Grinbox"_s << u"HumourFeedScreen"_s << Config::FeedHumour;
    }
    void pushesBuildTheirScreens()
    {
        QFETCH(QString, action);
        QFETCH(QString, screen);
        QFETCH(QString, setting);
        TestServices t;
        // Not built yet: disabled, and the action pushes nothing.
        {
            MainMenuScreen *menu = installMenu(t);
            QVERIFY(!menu->available().value(action).toBool());
            QVERIFY(QMetaObject::invokeMethod(menu, action.toLatin1().constData()));
            QCOMPARE(t.navigator.stack(0).size(), 1);
        }
        registerAddressScreen(t, screen);
        // The blog and feed addresses are used as they stand.
        if (!setting.isEmpty())
            QVERIFY(
                t.setTranslations({{t.config.value(setting), u"https://elsewhere.example/"_s}}));
        MainMenuScreen *menu = installMenu(t);
        QVERIFY(menu->available().value(action).toBool());
        QVERIFY(QMetaObject::invokeMethod(menu, action.toLatin1().constData()));
        QCOMPARE(t.navigator.stack(0).size(), 2);
        auto *pushed = qobject_cast<AddressScreen *>(t.navigator.top(0));
        QVERIFY(pushed);
        QCOMPARE(pushed->className(), screen);
        if (setting == Config::WebBlog)
            QCOMPARE(pushed->link, t.config.value(setting));
        if (setting == Config::FeedHumour)
            QCOMPARE(pushed->feedAddress, t.config.value(setting));
    }

    void leaveConfirmation()
    {
        TestServices t;
        t.config.set(Config::WebOfficial, u"https://ironvale.example/"_s);
        MainMenuScreen *menu = installMenu(t);

        menu->pushTessmark();
        QCOMPARE(t.alerts.title(), u"Leaving Confirmation"_s);
        QCOMPARE(t.alerts.message(),
                 u"Are you sure you want to open Ironvale website in your browser?"_s);
        QCOMPARE(t.alerts.buttonTitles(), (QStringList{u"Stay"_s, u"Open in browser"_s}));
        QCOMPARE(t.alerts.current()->presenter.data(), menu);
        // Esc stays, Enter leaves.
        QCOMPARE(t.alerts.cancelButton(), 0);
        QCOMPARE(t.alerts.defaultButton(), 1);

        QTest::ignoreMessage(QtInfoMsg, "User chose to stay");
        t.alerts.press(0);
        QVERIFY(t.system.openedUrls.isEmpty());

        // The site's address is localizable.
        QVERIFY(t.setTranslations(
            {{u"https://ironvale.example/"_s, u"https://ironvale.example/ru/"_s}}));
        menu->pushTessmark();
        QTest::ignoreMessage(QtInfoMsg, "Opened url: https://ironvale.example/ru/");
        QTest::ignoreMessage(QtInfoMsg, "User chose to leave");
        t.alerts.press(1);
        QCOMPARE(t.system.openedUrls, (QList<QUrl>{QUrl(u"https://ironvale.example/ru/"_s)}));
        QVERIFY(!t.alerts.isShowing());
    }

    void feedbackMail()
    {
        TestServices t;
        t.config.set(Config::MailFeedback, u"support@ironvale.example"_s);
        t.system.model = u"ThinkPad X1"_s;
        t.system.system = u"Linux"_s;
        t.system.version = u"6.1"_s;
        t.system.languages = {u"de-DE"_s, u"en-US"_s};
        MainMenuScreen *menu = installMenu(t);

        menu->triggerBarButton(0);
        t.menus.choose(indexOfItem(menu, u"Feedback"_s));
        QCOMPARE(t.system.mails.size(), 1);
        const FakeSystemServices::Mail &mail = t.system.mails.first();
        QCOMPARE(mail.to, QStringList{u"support@ironvale.example"_s});
        QCOMPARE(mail.subject, u"Ironvale Companion "_s + QStringLiteral(IRONVALE_VERSION));
        QCOMPARE(mail.body, u"Model: ThinkPad X1 Linux Version: 6.1, Localization: de-DE"_s);
        QVERIFY(menu->isMailComposerOpen());
        menu->mailFinished(0);
        QVERIFY(!menu->isMailComposerOpen());
    }

    void feedbackSubjectFormatIsLocalizedThenFilled()
    {
        TestServices t;
        QVERIFY(t.setTranslations({{u"%@ %@"_s, u"%@ (%@)"_s}}));
        MainMenuScreen *menu = installMenu(t);
        QCOMPARE(menu->feedbackSubject(),
                 u"Ironvale Companion ("_s + QStringLiteral(IRONVALE_VERSION) + u")"_s);
    }

    void noMailWhereMailCannotBeSent()
    {
        TestServices t;
        t.system.mailAvailable = false;
        MainMenuScreen *menu = installMenu(t);
        menu->openFeedbackMail();
        QVERIFY(t.system.mails.isEmpty());
        QVERIFY(!menu->isMailComposerOpen());
    }

    void moreAppsPresentsTheGallery()
    {
        TestServices t;
        MainMenuScreen *menu = installMenu(t);
        QVERIFY(!menu->available().value(u"moreApps"_s).toBool());
        menu->presentMoreApps();
        QVERIFY(!t.navigator.presented());

        registerAddressScreen(t, u"AppGalleryScreen"_s);
        QVERIFY(menu->available().value(u"moreApps"_s).toBool());
        menu->triggerBarButton(0);
        t.menus.choose(indexOfItem(menu, u"More Apps"_s));
        QVERIFY(t.navigator.presented());
        QCOMPARE(t.navigator.presented()->className(), u"AppGalleryScreen"_s);
        QCOMPARE(t.navigator.stack(0).size(), 1); // presented, not pushed
    }
};

QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
