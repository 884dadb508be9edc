// The baseline of bench_startup: the smallest Qt Quick window, built with the
// same compiler, Qt and options as the program. It reports its first frame the
// same way the program does.
#include "FirstFrameProbe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    FirstFrameProbe::installIfAsked(app);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n"
                    "Window { width: 390; height: 844; visible: true; color: \"black\" }\n");
    if (engine.rootObjects().isEmpty())
        return 1;
    return QGuiApplication::exec();
}
