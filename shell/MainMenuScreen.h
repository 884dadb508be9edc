#pragma once

#include "services/MenuPresenter.h"
#include "ui/Screen.h"
#include "ui/ViewState.h"

#include <QList>
#include <QRectF>
#include <QStringList>
#include <QVariantMap>

class Services;

// The main menu, root of the first tab: links to the achievement catalogue,
// news, forum, blog and humour feed, the leave confirmation for the official
// site, and the drop-down of social pages, feedback mail and more apps.
class MainMenuScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the screen factory")
    Q_PROPERTY(ButtonState buttonForum READ buttonForum NOTIFY buttonsChanged)
    Q_PROPERTY(ButtonState buttonNews READ buttonNews NOTIFY buttonsChanged)
    Q_PROPERTY(ButtonState buttonAchievements READ buttonAchievements NOTIFY buttonsChanged)
    Q_PROPERTY(QString versionText READ versionText NOTIFY versionTextChanged)
    Q_PROPERTY(QStringList tabTitles READ tabTitles NOTIFY tabTitlesChanged)
    Q_PROPERTY(int menuStyle READ menuStyle CONSTANT)
    // Action name → whether the screen it opens exists ("pushAchievements", ...).
    Q_PROPERTY(QVariantMap available READ available CONSTANT)
public:
    // Who opened the drop-down.
    struct Sender
    {
        bool isLeftBarButton = false;
        QString image; // the sender's image, shown in the bar while the menu is open
        QRectF rect;   // its place in window coordinates
    };

    explicit MainMenuScreen(Services &services, QObject *parent = nullptr);

    void setUp() override;

    ButtonState buttonForum() const { return m_forum; }
    ButtonState buttonNews() const { return m_news; }
    ButtonState buttonAchievements() const { return m_achievements; }
    QString versionText() const { return m_versionText; }
    QStringList tabTitles() const { return m_tabTitles; }
    int menuStyle() const { return m_menuStyle; }
    QVariantMap available() const;

    // The drop-down items, built on first use and kept.
    const QList<MenuItem> &menuItems();
    // The items as the menu shows them: their texts in the user's language.
    QList<MenuItem> shownMenuItems();

    Q_INVOKABLE void pushTessmark();
    // The starred players, clans and vehicles (the right bar button).
    Q_INVOKABLE void pushFavourites();
    Q_INVOKABLE void pushAchievements();
    Q_INVOKABLE void pushNews();
    Q_INVOKABLE void pushForum();
    Q_INVOKABLE void pushBlog();
    Q_INVOKABLE void Grinbox();
    void presentMenuFromNav(const Sender &sender);
    void presentMenuInPopover(const Sender &sender);
    // From a control of the view other than the left bar button.
    Q_INVOKABLE void presentMenuFromButton(const QRectF &rect);
    // Closes the mail composer, whatever the result.
    void mailFinished(int result);
    bool isMailComposerOpen() const { return m_composerOpen; }

    // The feedback mail's parts.
    QString feedbackSubject() const;
    QString feedbackBody() const;
    void openFeedbackMail();
    void presentMoreApps();
    void openSocialPage(const QString &configName);

signals:
    void buttonsChanged();
    void versionTextChanged();
    void tabTitlesChanged();

private:
    void pushScreen(const QString &name, const char *property = nullptr, const QString &value = {});
    Sender leftBarButtonSender() const;

    ButtonState m_forum, m_news, m_achievements;
    QString m_versionText = QStringLiteral(IRONVALE_VERSION);
    QStringList m_tabTitles;
    int m_menuStyle = 0;
    QList<MenuItem> m_menuItems;
    bool m_menuItemsBuilt = false;
    bool m_composerOpen = false;
};
