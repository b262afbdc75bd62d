#include "app/shell/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

#include <unistd.h>

namespace karvolint {

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kMaxRequestBytes = 32;
constexpr const char* kRequestPrefix = "restore ";
// Hex digits of the data folder's hash in the socket name: enough to keep folders apart, short
// enough for the length limit of a socket path.
constexpr int kFolderHashDigits = 16;

// The folder as one spelling: its nearest existing ancestor resolved (links, "..") and the rest
// appended, so that the name does not change when the first copy creates the folder.
QString FolderIdentity(const QString& folder)
{
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QString missing;
    while (!QFileInfo::exists(path) && path != QDir::rootPath()) {
        const qsizetype cut = path.lastIndexOf('/');
        missing = path.mid(cut) + missing;
        path = cut > 0 ? path.left(cut) : QDir::rootPath();
    }
    QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = path;
    return QDir::cleanPath(canonical + missing);
}

}  // namespace

SingleInstance::SingleInstance(const QString& instanceName, const QString& dataFolder, QObject* parent)
    : QObject(parent), name_(SocketName(instanceName, dataFolder))
{
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::ReadRequest);
}

QString SingleInstance::SocketName(const QString& instanceName, const QString& dataFolder)
{
    // Local socket names live in a folder shared by all users: the user id keeps each user's
    // copies apart, and the spaces of the product name are not carried into a file name. The data
    // folder enters as a hash, since a path may be long and hold any character.
    QString base = instanceName;
    base.replace(' ', '-');
    const QByteArray folderHash =
        QCryptographicHash::hash(FolderIdentity(dataFolder).toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("%1-%2-%3")
        .arg(base)
        .arg(getuid())
        .arg(QString::fromLatin1(folderHash.left(kFolderHashDigits)));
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
