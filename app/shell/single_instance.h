#pragma once
// One copy of the program per user and data folder. The first copy listens on a local socket named
// after the program, the user and the data folder; a second copy with the same data folder hands its
// restore request over that socket and ends. Copies with different data folders (another APPDATA)
// do not share settings or saved games, so they run side by side.

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace karvolint {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    SingleInstance(const QString& instanceName, const QString& dataFolder, QObject* parent = nullptr);

    // The socket name for the program's instance name, the current user and the data folder. Two
    // spellings of the same existing folder (a trailing slash, "..", a symbolic link) give one name.
    static QString SocketName(const QString& instanceName, const QString& dataFolder);

    // True when this copy is the only one and now listens. False when another copy answered: it has
    // been sent `minimizeMode` as its restore request and this copy should end.
    bool Claim(int minimizeMode);

    // Sends a restore request to a running copy; true when one received it.
    bool HandOver(int minimizeMode) const;

Q_SIGNALS:
    // A second copy asked the running one to come back; mode is that copy's `Minimize` value 0..3.
    void RestoreRequested(int mode);

private:
    void ReadRequest();

    QString name_;
    QLocalServer server_;
};

}  // namespace karvolint
