#pragma once

#include "api/ContentServer.h"
#include "api/GameApi.h"
#include "services/ScrubbingHttpClient.h"

#include <QObject>
#include <QString>

class AlertPresenter;
class Config;
class DataCache;
class Device;
class HttpClient;
class LocalStore;
class Localizer;
class MenuPresenter;
class Navigator;
class ProgressOverlay;
class ScreenFactory;
class SystemServices;
class UserDefaults;

// The services every screen is given at construction. Plain references: the
// application (or a test) owns the services and outlives the screens.
class Services
{
public:
    Services(Config &config, Localizer &localizer, HttpClient &http, UserDefaults &defaults,
             DataCache &cache, ProgressOverlay &overlay, AlertPresenter &alerts,
             Navigator &navigator, MenuPresenter &menus, Device &device, SystemServices &system,
             ScreenFactory &factory, LocalStore &store);
    ~Services();
    Services(const Services &) = delete;
    Services &operator=(const Services &) = delete;

    Config &config;
    Localizer &localizer;
    // The client given, with every application key taken out of what comes back.
    HttpClient &http;
    UserDefaults &defaults;
    DataCache &cache;
    ProgressOverlay &overlay;
    AlertPresenter &alerts;
    Navigator &navigator;
    MenuPresenter &menus;
    Device &device;
    SystemServices &system;
    ScreenFactory &factory;
    LocalStore &store; // history, favourites and offline copies

    GameApi gameApi() const { return GameApi(config, localizer); }
    ContentServer contentServer() const { return ContentServer(config, localizer); }
    QString localizedText(const QString &key) const;

private:
    ScrubbingHttpClient m_scrubbing;
    QMetaObject::Connection m_cancelConnection; // overlay's Cancel → http.abandonAll()
};
