#include "Tour.h"

#include "ShellLog.h"
#include "services/AlertPresenter.h"
#include "services/MenuPresenter.h"
#include "services/Services.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMutex>
#include <QQuickWindow>
#include <QRegularExpression>

#include <exception>

using namespace Qt::StringLiterals;

void Tour::resizeWindow(int width, int height)
{
    for (QWindow *w : QGuiApplication::topLevelWindows()) {
        if (qobject_cast<QQuickWindow *>(w))
            w->resize(width, height);
    }
}

void Tour::closeOverlays(Services &services)
{
    while (services.alerts.isShowing())
        services.alerts.dismissCurrent();
    if (services.menus.isOpen())
        services.menus.close();
}

void Tour::addStep(const QString &name, std::function<void()> run, int settleMs)
{
    m_steps.append(Step{name, std::move(run), settleMs});
}

// Only records the reason: the calling step goes on unless it returns itself, and the runner
// collects the entry once the step is over.
void Tour::fail(const QString &why)
{
    m_failures.append(why);
}

namespace {
QMutex g_logMutex;
QStringList g_problems;
QtMessageHandler g_previous = nullptr;
bool g_installed = false;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Messages can come from any thread, hence the mutex. It is released before the message is
    // passed on, so the previous handler never runs under this lock.
    if (TourLog::isQmlProblem(int(type), context.category, message)) {
        QMutexLocker lock(&g_logMutex);
        g_problems.append(message);
    }
    if (g_previous)
        g_previous(type, context, message);
}
} // namespace

bool TourLog::isQmlProblem(int type, const char *category, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    const QString name = category ? QString::fromLatin1(category) : QString();
    if (name == u"qml"_s || name == u"js"_s || name.startsWith(u"qt.qml"_s) ||
        name.startsWith(u"qml."_s))
        return true;
    // Catches problems logged under another category by the source location in their text, such as
    // "qrc:/Main.qml:12: ...".
    return message.contains(u"qrc:"_s) || message.contains(u".qml:"_s);
}

void TourLog::install()
{
    // Without this guard a second call would store recordMessage as its own previous handler, and
    // each message would then recurse without end.
    if (g_installed)
        return;
    g_installed = true;
    g_previous = qInstallMessageHandler(recordMessage);
}

void TourLog::uninstall()
{
    if (!g_installed)
        return;
    // The recorded problems are kept, so problems() still answers after this.
    g_installed = false;
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
}

QStringList TourLog::problems()
{
    QMutexLocker lock(&g_logMutex);
    return g_problems;
}

void TourLog::clear()
{
    QMutexLocker lock(&g_logMutex);
    g_problems.clear();
}

TourRunner::TourRunner(Tour &tour, QQuickWindow *window, const QString &directory, QObject *parent)
    : QObject(parent), m_tour(tour), m_window(window), m_directory(directory)
{
}

void TourRunner::start()
{
    if (!QDir().mkpath(m_directory)) {
        m_errors.append(u"cannot create %1"_s.arg(m_directory));
        // Through the event loop, so a caller that quits on `finished` is listening.
        QTimer::singleShot(0, this, [this] { emit finished(exitCode()); });
        return;
    }
    m_index = -1;
    // Let the first frame settle before the first step.
    QTimer::singleShot(800, this, &TourRunner::runNext);
}

void TourRunner::runNext()
{
    ++m_index;
    if (m_index >= m_tour.steps().size() || !m_window) {
        if (!m_window)
            m_errors.append(u"the window went away"_s);
        emit finished(exitCode());
        return;
    }
    const Tour::Step &step = m_tour.steps().at(m_index);
    qCInfo(lcShell).noquote() << u"Tour step %1: %2"_s.arg(m_index + 1).arg(step.name);
    // The tour's failure list grows over the whole walk; the count taken here lets the loop below
    // copy just the entries this step added, with its number and name.
    const qsizetype failuresBefore = m_tour.failures().size();
    // An exception becomes a failure of this step, so the picture is still taken and the later
    // steps still run.
    try {
        if (step.run)
            step.run();
    } catch (const std::exception &e) {
        m_tour.fail(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        m_tour.fail(u"unknown exception"_s);
    }
    for (qsizetype i = failuresBefore; i < m_tour.failures().size(); ++i)
        m_errors.append(
            u"step %1 (%2): %3"_s.arg(m_index + 1).arg(step.name, m_tour.failures().at(i)));
    QTimer::singleShot(qMax(0, step.settleMs), this, &TourRunner::capture);
}

void TourRunner::capture()
{
    // m_index still points at the step just run, because it advances in runNext() alone.
    const Tour::Step &step = m_tour.steps().at(m_index);
    QString name = step.name;
    // Each run of other characters becomes one dash, to keep the name fit for a file. The first
    // step, "main-menu", gives "01-main-menu.png".
    name.replace(QRegularExpression(u"[^A-Za-z0-9_-]+"_s), u"-"_s);
    const QString file =
        QDir(m_directory)
            .filePath(u"%1-%2.png"_s.arg(m_index + 1, 2, 10, QLatin1Char('0')).arg(name));
    const QImage image = m_window ? m_window->grabWindow() : QImage();
    if (image.isNull() || !image.save(file))
        m_errors.append(u"could not save %1"_s.arg(file));
    else
        m_written.append(file);
    // Reached after a failed save too: one missing picture does not end the tour.
    runNext();
}

int TourRunner::exitCode() const
{
    return errors().isEmpty() ? 0 : 1;
}

QStringList TourRunner::errors() const
{
    QStringList all = m_errors;
    for (const QString &problem : TourLog::problems())
        all.append(u"QML: %1"_s.arg(problem));
    return all;
}
