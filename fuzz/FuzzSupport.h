#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>
#include <memory>

// What every fuzz target shares: one application object for the whole run,
// and a way to stop at a broken promise (libFuzzer keeps the input that did it).
namespace Fuzz {

// The bytes of one input, without a copy (valid for that input only).
inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Qt's application object; `gui` for code that draws or loads pictures
// (offscreen, so no display is needed). Log output is off: an input that logs
// on every run would only slow the search down.
template<typename App = QCoreApplication>
void start(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
        if (type == QtFatalMsg)
            std::abort();
    });
    // Never destroyed: its exit-time clean-up would run after the targets' own statics are gone.
    static App *app = new App(*argc, *argv);
    Q_UNUSED(app)
}

// A property every input must keep; a broken one is a finding.
inline void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

} // namespace Fuzz
