#include "SecretWatch.h"

#include "services/AlertPresenter.h"
#include "services/Config.h"
#include "services/HttpClient.h"

#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct State
{
    QMutex mutex;
    bool active = false;
    int services = 0;
    QStringList lines;
    QtMessageHandler previous = nullptr;
};

State &state()
{
    static State s;
    return s;
}

// Keeps every line; hands all but debug lines on (to QtTest's log), so the
// test output reads as it would without the watch.
void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    State &s = state();
    QtMessageHandler previous = nullptr;
    {
        const QMutexLocker lock(&s.mutex);
        s.lines.append(QString::fromLatin1(context.category ? context.category : "default") + u": "_s + message);
        previous = s.previous;
    }
    if (type != QtDebugMsg && previous)
        previous(type, context, message);
}

// Installed once a test function runs (QtTest puts its own handler in place
// when it starts), in front of whatever handles messages then.
void installHandler()
{
    State &s = state();
    const QtMessageHandler current = qInstallMessageHandler(handler);
    if (current != handler)
        s.previous = current;
}

// In any letter case: the servers read keys so.
bool holdsKey(const QByteArray &text, const QStringList &secrets)
{
    const QByteArray lower = text.toLower();
    for (const QString &key : secrets) {
        if (!key.isEmpty() && lower.contains(key.toUtf8().toLower()))
            return true;
    }
    return false;
}

} // namespace

namespace SecretWatch {

void start()
{
    state().active = true;
    // Every category of the program at debug level; Qt's own stay as they are.
    QLoggingCategory::setFilterRules(u"*.debug=true\nqt.*.debug=false"_s);
}

bool isActive()
{
    return state().active;
}

void servicesCreated()
{
    State &s = state();
    if (!s.active)
        return;
    installHandler();
    const QMutexLocker lock(&s.mutex);
    if (s.services++ == 0)
        s.lines.clear();
}

void see(const QString &line)
{
    State &s = state();
    if (!s.active)
        return;
    const QMutexLocker lock(&s.mutex);
    s.lines.append(line);
}

QStringList leaks(const QStringList &secrets, const AlertPresenter *alerts, const QStringList &folders)
{
    QStringList found;
    {
        State &s = state();
        const QMutexLocker lock(&s.mutex);
        for (const QString &line : std::as_const(s.lines)) {
            if (holdsKey(line.toUtf8(), secrets))
                found.append(u"log: "_s + HttpEncoding::redact(line, secrets).left(200));
        }
    }
    if (alerts) {
        for (const AlertRequest &alert : alerts->history()) {
            if (holdsKey((alert.title + u'\n' + alert.message).toUtf8(), secrets))
                found.append(u"alert: "_s + HttpEncoding::redact(alert.title, secrets));
        }
    }
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly) && holdsKey(file.readAll(), secrets))
                found.append(file.fileName());
        }
    }
    return found;
}

void servicesFinished(const QStringList &secrets, const AlertPresenter &alerts, const QString &folder)
{
    State &s = state();
    if (!s.active)
        return;
    {
        const QMutexLocker lock(&s.mutex);
        --s.services;
    }
    // The built-in keys too: a test may have replaced them in its configuration.
    QStringList keys = secrets + Config().secrets();
    keys.removeDuplicates();
    QStringList folders{folder};
    for (const auto location : {QStandardPaths::AppDataLocation, QStandardPaths::AppConfigLocation,
                                QStandardPaths::CacheLocation}) {
        const QString path = QStandardPaths::writableLocation(location);
        if (!path.isEmpty() && !folders.contains(path))
            folders.append(path);
    }
    const QStringList found = leaks(keys, &alerts, folders);
    if (found.isEmpty())
        return;
    const QString message = u"an application key shows in: "_s + found.join(u", "_s);
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    else
        qFatal("%s", qPrintable(message));
}

} // namespace SecretWatch
