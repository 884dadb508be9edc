#include "Application.h"
#include "FirstFrameProbe.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

int main(int argc, char *argv[])
{
    QtWebEngineQuick::initialize();
    if (geteuid() == 0) {
        // The browser engine refuses its sandbox as root.
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--no-sandbox"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + " --no-sandbox");
    }
    QGuiApplication app(argc, argv);
    Application::describe(app);
    FirstFrameProbe::installIfAsked(app);
    Application application(app);
    return application.run();
}
