#include "Application.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <cstdio>

#include <unistd.h>

int main(int argc, char *argv[])
{
    Application::describe();
    Config config;
    {
        // The command line before anything graphical: --help, --version, bad
        // settings and folders that cannot be made answer (and exit) on a machine
        // without a display.
        QCoreApplication core(argc, argv);
        config = Config::fromCommandLine(QCoreApplication::arguments(),
                                         Application::processEnvironment());
        QString error;
        if (!Application::prepareFolders(config, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }

    QtWebEngineQuick::initialize();
    if (geteuid() == 0) {
        // The browser engine refuses its sandbox as root.
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--no-sandbox"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + " --no-sandbox");
    }
    QGuiApplication app(argc, argv);
    Application application(app, std::move(config));
    return application.run();
}
