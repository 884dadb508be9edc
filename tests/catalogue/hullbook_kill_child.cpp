// The child that the kill test stops at random moments: the real catalogue
// screen downloading from the demo backend over real HTTP and saving to a
// cache folder of its own, as the program does.
//
//   hullbook_kill_child <folder> <base address> <reloads>
//
// It opens the catalogue (from the cache, or by downloading it), prints
// "opened <vehicles>", then runs <reloads> complete Reloads, printing
// "completed" the moment each download completes (its file still to be
// written) and "stored" once the file and the count are in place.
#include "CatalogueScreen.h"
#include "FakeSystemServices.h"
#include "HullbookProgress.h"

#include "cache/DataCache.h"
#include "services/AlertPresenter.h"
#include "services/Config.h"
#include "services/Device.h"
#include "services/Localizer.h"
#include "services/MenuPresenter.h"
#include "services/Navigator.h"
#include "services/ProgressOverlay.h"
#include "services/QtHttpClient.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"
#include "services/UserDefaults.h"
#include "store/LocalStore.h"

#include <QDir>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QTimer>
#include <QUrl>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void say(const char *line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fputs("usage: hullbook_kill_child <folder> <base address> <reloads>\n", stderr);
        return 2;
    }
    const QDir folder(args.at(1));
    int reloads = args.at(3).toInt();

    Config config;
    config.pointAt(QUrl(args.at(2)));
    Localizer localizer;
    QNetworkAccessManager manager;
    QtHttpClient http(manager, config.secrets());
    UserDefaults defaults(folder.filePath(u"defaults.ini"_s));
    DataCache cache(folder.filePath(u"cache"_s));
    ProgressOverlay overlay;
    AlertPresenter alerts;
    MenuPresenter menus;
    Device device;
    FakeSystemServices system;
    ScreenFactory factory;
    LocalStore store{QString()};
    Navigator navigator;
    Services services(config, localizer, http, defaults, cache, overlay, alerts, navigator, menus,
                      device, system, factory, store);

    HullbookProgress progress;
    auto *screen = new CatalogueScreen(services, progress);
    enum class Stage { Opening, Reloading, Storing } stage = Stage::Opening;
    int status = 0;
    const auto finish = [&](int code) {
        status = code;
        cache.finishWrites();
        app.quit();
    };
    const auto reloadOrFinish = [&] {
        if (reloads-- <= 0)
            return finish(0);
        stage = Stage::Storing; // the dismissal is no step of its own
        overlay.dismiss();      // the success mark of the last download
        stage = Stage::Reloading;
        screen->loading()->Reload();
    };
    // Follows the overlay: it is up while a download runs and shows its
    // success mark the moment the download completes.
    const auto step = [&] {
        const bool busy = overlay.isVisible() && !overlay.isSuccess();
        switch (stage) {
        case Stage::Opening:
            if (busy)
                return;
            say(qPrintable(u"opened %1"_s.arg(screen->grid()->count())));
            reloadOrFinish();
            return;
        case Stage::Reloading:
            if (busy)
                return;
            if (!overlay.isSuccess()) {
                say("failed");
                return finish(1);
            }
            say("completed");
            stage = Stage::Storing;
            // The file, the purge and the count land through the event loop.
            QTimer::singleShot(0, &app, [&] {
                cache.finishWrites();
                say("stored");
                reloadOrFinish();
            });
            return;
        case Stage::Storing:
            return;
        }
    };
    navigator.setCurrentTab(2);
    navigator.setRoot(2, screen); // opens: the file, or the count check under way
    QObject::connect(&overlay, &ProgressOverlay::changed, &app, step);
    QTimer::singleShot(0, &app, step);
    app.exec();
    return status;
}
