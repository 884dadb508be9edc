#pragma once

#include "RatingPrompt.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Services;
class QJSEngine;
class QQmlEngine;

// The look of the navigation and tab bars, applied by the QML bars.
struct BarAppearance
{
    Q_GADGET
    QML_VALUE_TYPE(barAppearance)
    Q_PROPERTY(bool opaque MEMBER opaque)
    Q_PROPERTY(QColor navigationBackground MEMBER navigationBackground)
    Q_PROPERTY(QColor navigationTitle MEMBER navigationTitle)
    Q_PROPERTY(QColor tabBackground MEMBER tabBackground)
    Q_PROPERTY(QColor tabIconNormal MEMBER tabIconNormal)
    Q_PROPERTY(QColor tabTitleNormal MEMBER tabTitleNormal)
    Q_PROPERTY(QColor tabTitleSelected MEMBER tabTitleSelected)
public:
    bool opaque = false;
    QColor navigationBackground;
    QColor navigationTitle;
    QColor tabBackground;
    QColor tabIconNormal;
    QColor tabTitleNormal;
    QColor tabTitleSelected;
    bool operator==(const BarAppearance &) const = default;
};

// Start-up: the once-per-build wipe of settings and caches, the bar look and
// the rating prompt. QML reads the bar look through the `AppDelegate` singleton.
class AppDelegate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(BarAppearance barAppearance READ barAppearance NOTIFY barAppearanceChanged)
    Q_PROPERTY(QStringList tabTitles READ tabTitles NOTIFY tabsChanged)
    Q_PROPERTY(QVariantList tabEnabled READ tabEnabled NOTIFY tabsChanged)
public:
    // The root screen of each tab, in tab order.
    static const QStringList TabRootScreens;

    // The version of this build as configured (IRONVALE_BUILD_NUMBER and the
    // project version): the key of the first-run flag.
    static QString currentBuildVersion();

    // `buildVersion`: the build's version string, the key of the first-run flag.
    explicit AppDelegate(Services &services, const QString &buildVersion = currentBuildVersion(),
                         QObject *parent = nullptr);
    ~AppDelegate() override;

    // Runs the start-up steps in order; returns true.
    bool launch();
    // Deletes every cache file; failures are ignored.
    void removeOldDatFiles();
    void configureRatingPrompt();

    // Builds the root screen of every tab of the tab bar whose screen is
    // registered; the others stay empty and disabled.
    void installTabs();
    QStringList tabTitles() const { return m_tabTitles; }
    QVariantList tabEnabled() const;
    Q_INVOKABLE bool hasScreen(const QString &name) const;

    QString buildVersion() const { return m_buildVersion; }
    bool wasFirstRun() const { return m_firstRun; }
    // The settings could not be stored at start-up (the user was warned).
    bool settingsUnsaved() const { return m_settingsUnsaved; }
    BarAppearance barAppearance() const { return m_bars; }
    RatingPrompt &ratingPrompt() { return m_rating; }

    // The instance QML sees (the application's delegate).
    static void setInstance(AppDelegate *delegate);
    static AppDelegate *instance();
    static AppDelegate *create(QQmlEngine *, QJSEngine *);

signals:
    void barAppearanceChanged();
    void tabsChanged();

private:
    void applyBarAppearance();
    // Stores this build's first-run flag; false when it could not be written.
    bool storeFirstRunFlag();
    void warnSettingsUnsaved();

    Services &m_services;
    QString m_buildVersion;
    bool m_firstRun = false;
    bool m_settingsUnsaved = false;
    BarAppearance m_bars;
    RatingPrompt m_rating;
    QStringList m_tabTitles;
};
