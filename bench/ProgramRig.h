#pragma once

// What the benches that start the program (and the minimal window) as a
// process of their own share: a profile of folders of their own, and a child
// process read line by line, whose peak memory can be read while it runs.
#include "cache/DataCache.h"
#include "services/UserDefaults.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#include <optional>

// The program's data, settings and cache folders, so the runs never touch the user's.
struct ProgramProfile
{
    QTemporaryDir dir;

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
        return env;
    }
    QString catalogueFile() const
    {
        return dir.filePath(QStringLiteral("data/Ironvale/ironvale/")) + DataCache::Hullbook;
    }
    QString settingsFile() const
    {
        return dir.filePath(QStringLiteral("config/Ironvale/ironvale/ironvale.ini"));
    }
    bool hasCatalogue() const
    {
        if (!QFile::exists(catalogueFile()))
            return false;
        const QSettings settings(settingsFile(), QSettings::IniFormat);
        return settings.value(UserDefaults::HullbookCount).toLongLong() > 0;
    }
};

// A program started for a bench; ended (killed) when it goes.
class ChildProgram
{
public:
    ChildProgram(const QString &program, const QStringList &arguments,
                 const QProcessEnvironment &environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_clock.start();
        m_process.start(program, arguments);
    }
    ~ChildProgram()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // The milliseconds since the start.
    double elapsedMs() const { return double(m_clock.nsecsElapsed()) / 1e6; }

    // The next line of its standard output that starts with one of `prefixes`
    // (without its line end); nullopt when the program ends or `limitMs` passes first.
    std::optional<QByteArray> waitForLine(const QList<QByteArray> &prefixes, int limitMs)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                for (const QByteArray &prefix : prefixes) {
                    if (line.startsWith(prefix))
                        return line;
                }
            }
            if (m_process.state() == QProcess::NotRunning || clock.elapsed() > limitMs)
                return std::nullopt;
            m_process.waitForReadyRead(50);
        }
    }

    // Its peak resident memory so far (VmHWM), in kB; 0 when it is not running.
    qint64 peakKb() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
        if (m_process.state() != QProcess::Running || !status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
        return 0;
    }

    // Lets it end by itself (it quits after its first frame, for one).
    void finish(int limitMs = 10000)
    {
        if (!m_process.waitForFinished(limitMs))
            m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
    QElapsedTimer m_clock;
};
