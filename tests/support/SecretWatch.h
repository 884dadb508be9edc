#pragma once

#include "LogCapture.h"

#include "services/AlertPresenter.h"

#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QStringList>

// For the tests against a live backend: debug logging on in every category,
// and a check that no application key shows in a log line, an alert's text
// (where error texts end up), or any file under the given folders (the cache
// and the settings).
class SecretWatch
{
public:
    explicit SecretWatch(QStringList secrets) : m_secrets(std::move(secrets))
    {
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\nqt.*.debug=false"));
    }
    ~SecretWatch() { QLoggingCategory::setFilterRules(QString()); }
    SecretWatch(const SecretWatch &) = delete;
    SecretWatch &operator=(const SecretWatch &) = delete;

    // Where a key was found ("log", "alert", or a file path); empty when nowhere.
    QStringList leaks(const AlertPresenter &alerts, const QStringList &folders) const
    {
        QStringList found;
        auto holdsKey = [this](const QByteArray &text) {
            for (const QString &key : m_secrets) {
                if (!key.isEmpty() && text.contains(key.toUtf8()))
                    return true;
            }
            return false;
        };
        if (holdsKey(m_log.all().toUtf8()))
            found.append(QStringLiteral("log"));
        for (const AlertRequest &alert : alerts.history()) {
            if (holdsKey((alert.title + alert.message).toUtf8()))
                found.append(QStringLiteral("alert"));
        }
        for (const QString &folder : folders) {
            QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                if (file.open(QIODevice::ReadOnly) && holdsKey(file.readAll()))
                    found.append(file.fileName());
            }
        }
        return found;
    }

private:
    QStringList m_secrets;
    LogCapture m_log;
};
