#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// One running program per profile. The first launch on a profile listens on a
// local socket named after the profile's settings file; a later launch on the
// same profile hands what it was asked to open (a link, or nothing: just show
// the window) to the running one and ends, so that two programs never write
// the same settings.
class InstanceRelay : public QObject
{
    Q_OBJECT
public:
    // The socket name of a profile, from its settings file.
    static QString serverName(const QString &settingsFile);

    explicit InstanceRelay(const QString &serverName, QObject *parent = nullptr);
    ~InstanceRelay() override;

    enum class Start {
        Listening,  // this is the running instance now
        Running,    // another instance answers on this profile
        Failed,     // neither: the socket cannot be made
    };
    // Becomes the profile's running instance unless another one answers; a
    // socket left behind by an instance that ended is taken over.
    Start start();
    // Hands `link` (empty: only show the window) to the running instance;
    // false when it cannot be reached within `timeoutMs`.
    bool handOver(const QString &link, int timeoutMs = 3000) const;
    QString errorString() const { return m_error; }

signals:
    // A later launch asked for `link` (empty: to be shown).
    void received(const QString &link);

private:
    void accept();

    QString m_name;
    QLocalServer *m_server = nullptr;
    QString m_error;
};
