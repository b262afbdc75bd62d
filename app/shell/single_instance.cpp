#include "app/shell/single_instance.h"

#include <QLocalSocket>

#include <unistd.h>

namespace karvolint {

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kMaxRequestBytes = 32;
constexpr const char* kRequestPrefix = "restore ";

}  // namespace

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), name_(SocketName(name))
{
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::ReadRequest);
}

QString SingleInstance::SocketName(const QString& instanceName)
{
    // Local socket names live in a folder shared by all users: the user id keeps each user's
    // copies apart, and the spaces of the product name are not carried into a file name.
    QString base = instanceName;
    base.replace(' ', '-');
    return QStringLiteral("%1-%2").arg(base).arg(getuid());
}

bool SingleInstance::HandOver(int minimizeMode) const
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(QByteArray(kRequestPrefix) + QByteArray::number(minimizeMode) + '\n');
    socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::Claim(int minimizeMode)
{
    if (HandOver(minimizeMode))
        return false;
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (server_.listen(name_))
        return true;
    // Nobody answered, so the name is a leftover of a copy that did not end cleanly.
    QLocalServer::removeServer(name_);
    return server_.listen(name_);
}

void SingleInstance::ReadRequest()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                // A peer that never ends its line gets a bounded buffer, then is dropped.
                if (socket->bytesAvailable() > kMaxRequestBytes)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(kMaxRequestBytes).trimmed();
            socket->disconnectFromServer();
            if (!line.startsWith(kRequestPrefix))
                return;
            bool ok = false;
            const int mode = line.mid(int(qstrlen(kRequestPrefix))).toInt(&ok);
            if (ok && mode >= 0 && mode <= 3)
                Q_EMIT RestoreRequested(mode);
        });
    }
}

}  // namespace karvolint
