#pragma once

#include "SecretWatch.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects every log line ("category: message") while alive, for tests that
// check what was (or was never) logged.
class LogCapture
{
public:
    LogCapture()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QString all() const { return s_lines.join(QLatin1Char('\n')); }

private:
    static void handler(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        s_lines.append(QString::fromLatin1(context.category ? context.category : "default")
                       + QStringLiteral(": ") + message);
        SecretWatch::see(s_lines.last()); // the watch of an integration test sees them too
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};
