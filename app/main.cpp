#include "Application.h"
#include "FirstFrameProbe.h"
#include "InstanceRelay.h"
#include "services/Profile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdio>

#include <unistd.h>

int main(int argc, char *argv[])
{
    Application::describe();
    if (Config::asksForHelpOrVersion(argc, argv)) {
        // Answered (and exited) before anything graphical: no display needed.
        QCoreApplication core(argc, argv);
        Config::fromCommandLine(QCoreApplication::arguments(), Application::processEnvironment());
    }

    // What the web engine needs of the process before the application object,
    // set here so that the engine itself (its libraries, its QML module) loads
    // only when the first page opens: one OpenGL context shared between threads,
    // and Qt Quick drawing through OpenGL.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    if (geteuid() == 0) {
        // The browser engine refuses its sandbox as root.
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--no-sandbox"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + " --no-sandbox");
    }
    QGuiApplication app(argc, argv);
    Config config =
        Config::fromCommandLine(QGuiApplication::arguments(), Application::processEnvironment());
    QString error;
    if (!Application::prepareFolders(config, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // One program per profile: a second launch hands its link to the running
    // one. The tour runs on a profile of its own and is left out.
    InstanceRelay relay(InstanceRelay::serverName(
        (config.profileDirectory.isEmpty() ? Profile::standard() : Profile::under(config.profileDirectory))
            .settingsFile));
    if (config.tourDirectory.isEmpty()) {
        switch (relay.start()) {
        case InstanceRelay::Start::Listening:
            break;
        case InstanceRelay::Start::Running:
            if (relay.handOver(config.openLink))
                return 0;
            std::fprintf(stderr, "Ironvale already runs on this profile but does not answer\n");
            return 1;
        case InstanceRelay::Start::Failed:
            // Nothing to hand over to: this run goes on alone.
            std::fprintf(stderr, "%s\n", qPrintable(relay.errorString()));
            break;
        }
    }
    FirstFrameProbe::installIfAsked(app);
    Application application(app, std::move(config));
    QObject::connect(&relay, &InstanceRelay::received, &app,
                     [&application](const QString &link) { application.showHandedOver(link); });
    return application.run();
}
