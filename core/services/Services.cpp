#include "services/Services.h"

#include "services/AlertPresenter.h"
#include "services/Config.h"
#include "services/HttpClient.h"
#include "services/Localizer.h"
#include "services/ProgressOverlay.h"

Services::Services(Config &config, Localizer &localizer, HttpClient &http, UserDefaults &defaults,
                   DataCache &cache, ProgressOverlay &overlay, AlertPresenter &alerts,
                   Navigator &navigator, MenuPresenter &menus, Device &device,
                   SystemServices &system, ScreenFactory &factory, LocalStore &store)
    : config(config), localizer(localizer), http(m_scrubbing), defaults(defaults), cache(cache),
      overlay(overlay), alerts(alerts), navigator(navigator), menus(menus), device(device),
      system(system), factory(factory), store(store),
      m_scrubbing(http, [&config] { return config.secrets(); })
{
    // The way out of the blocking overlay gives up what it waits for; the
    // requests then fail at once, and their failure alerts are not shown.
    m_cancelConnection = QObject::connect(&overlay, &ProgressOverlay::cancelRequested, &overlay,
                                          [&http, &alerts] {
                                              alerts.beginQuiet();
                                              http.abandonAll();
                                              alerts.endQuiet();
                                          });
}

Services::~Services()
{
    // The connection is bound to the overlay, not to this object, so it would outlast it and keep
    // calling the client through the captured reference.
    QObject::disconnect(m_cancelConnection);
}

QString Services::localizedText(const QString &key) const
{
    return localizer.localizedText(key);
}
