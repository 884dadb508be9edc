#include "InstanceRelay.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

using namespace Qt::StringLiterals;

namespace {
// What a launch sends: one line, "open " and the link (or nothing after it).
constexpr char Verb[] = "open ";
constexpr qsizetype VerbSize = sizeof(Verb) - 1;
// A longer line is not a launch of ours.
constexpr qsizetype MaxLine = qsizetype(64) * 1024;
} // namespace

QString InstanceRelay::serverName(const QString &settingsFile)
{
    const QFileInfo info(settingsFile);
    const QString path = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex();
    return u"ironvale-"_s + QString::fromLatin1(hash.left(16));
}

InstanceRelay::InstanceRelay(const QString &serverName, QObject *parent)
    : QObject(parent)
    , m_name(serverName)
{
}

InstanceRelay::~InstanceRelay() = default;

InstanceRelay::Start InstanceRelay::start()
{
    if (m_server && m_server->isListening())
        return Start::Listening;
    delete m_server;
    m_server = new QLocalServer(this);
    // No access options: with them the socket is made aside and renamed into
    // place, over the socket of an instance that runs.
    connect(m_server, &QLocalServer::newConnection, this, &InstanceRelay::accept);
    if (m_server->listen(m_name))
        return Start::Listening;
    // Someone holds the name: a running instance, or what an ended one left.
    QLocalSocket probe;
    probe.connectToServer(m_name);
    if (probe.waitForConnected(1000)) {
        probe.abort();
        return Start::Running;
    }
    QLocalServer::removeServer(m_name);
    if (m_server->listen(m_name))
        return Start::Listening;
    m_error = m_server->errorString();
    return Start::Failed;
}

bool InstanceRelay::handOver(const QString &link, int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(Verb + link.toUtf8() + '\n');
    const bool written = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return written;
}

void InstanceRelay::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto read = [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > MaxLine)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(MaxLine).trimmed();
            socket->disconnectFromServer();
            if (line.startsWith(QByteArrayView(Verb, VerbSize - 1)))
                emit received(QString::fromUtf8(line.mid(VerbSize)).trimmed());
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        read();
    }
}
