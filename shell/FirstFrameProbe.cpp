/*
 * Tells a measuring process, through standard output, when the first frame has been drawn. An
 * event filter on the application finds the first Qt Quick window, hooks its frameSwapped signal
 * and removes itself; the rest happens in that signal's handler.
 */
#include "FirstFrameProbe.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>

namespace {

// Watches every event until the first Qt Quick window receives one (it is
// created, long before it can draw) and then listens for its first frame.
class Probe : public QObject
{
public:
    Probe(bool quits, QObject *parent) : QObject(parent), m_quits(quits) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        Q_UNUSED(event);
        auto *window = qobject_cast<QQuickWindow *>(watched);
        if (!window || m_hooked)
            return false;
        m_hooked = true;
        QObject::connect(
            window, &QQuickWindow::frameSwapped, this,
            [this] {
                // frameSwapped comes with every frame, and only the first is reported.
                if (m_reported)
                    return;
                m_reported = true;
                std::fputs("first frame\n", stdout);
                // Output to a pipe is buffered, so without the flush the reader would get the line
                // late.
                std::fflush(stdout);
                // With a threaded render loop this handler runs on the render thread, so the quit
                // is queued to the application's own.
                if (m_quits)
                    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                          Qt::QueuedConnection);
            },
            Qt::DirectConnection);
        // Only the filter goes; the object stays as the connection's context.
        QCoreApplication::instance()->removeEventFilter(this);
        return false;
    }

private:
    bool m_quits;
    bool m_hooked = false;
    bool m_reported = false;
};

} // namespace

namespace FirstFrameProbe {

void installIfAsked(QGuiApplication &app)
{
    if (qEnvironmentVariableIsSet("IRONVALE_FIRST_FRAME_PROBE"))
        app.installEventFilter(
            new Probe(qgetenv("IRONVALE_FIRST_FRAME_PROBE") != "stay", &app));
}

} // namespace FirstFrameProbe
