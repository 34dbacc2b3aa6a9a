#include "ui/TSingleInstance.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace tallvik {

namespace {

const char* const kPath = "/Tallvik";
const char* const kInterface = "invalid.tallvik.Tallvik";

// The folder as one short word: the same folder always gives the same one.
QString FolderKey(const std::string& folder) {
    QString canonical = QDir(QString::fromStdString(folder)).canonicalPath();
    if (canonical.isEmpty()) {
        canonical = QDir::cleanPath(QDir(QString::fromStdString(folder)).absolutePath());
    }
    return QString::fromLatin1(
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

} // namespace

TSingleInstance::TSingleInstance(QObject* parent) : QObject(parent) {}

TSingleInstance::~TSingleInstance() {
    if (!busName_.isEmpty()) {
        QDBusConnection::sessionBus().unregisterService(busName_);
    }
}

QString TSingleInstance::BusName(const std::string& folder) {
    // A bus name's parts may not start with a digit.
    return QString("invalid.tallvik.Tallvik.f") + FolderKey(folder);
}

QString TSingleInstance::SocketName(const std::string& folder) {
    return QString("tallvik-%1-%2").arg(getuid()).arg(FolderKey(folder));
}

bool TSingleInstance::Raise() {
    if (onRaise_) {
        onRaise_();
    }
    return true;
}

bool TSingleInstance::Listen(const std::string& folder, std::function<void()> onRaise) {
    onRaise_ = std::move(onRaise);
    bool listening = false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() &&
        bus.registerObject(kPath, this, QDBusConnection::ExportScriptableSlots) &&
        bus.registerService(BusName(folder))) {
        busName_ = BusName(folder);
        listening = true;
    }
    // The socket too: a second start without a session bus finds the window there. Whoever
    // left one behind (a crash) held the folder before us, so it is ours to take.
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(SocketName(folder));
    if (server_->listen(SocketName(folder))) {
        listening = true;
        connect(server_.get(), &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* client = server_->nextPendingConnection()) {
                connect(client, &QLocalSocket::readyRead, client, [this, client] {
                    if (client->readAll().startsWith("raise")) {
                        Raise();
                        client->write("ok\n");
                        client->flush();
                    }
                    client->disconnectFromServer();
                });
                connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            }
        });
    }
    return listening;
}

bool TSingleInstance::RaiseRunning(const std::string& folder, int timeoutMs) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(BusName(folder), kPath, kInterface, "Raise");
        QDBusReply<bool> reply = bus.call(call, QDBus::Block, timeoutMs);
        if (reply.isValid() && reply.value()) {
            return true;
        }
    }
    QLocalSocket socket;
    socket.connectToServer(SocketName(folder));
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    socket.write("raise\n");
    socket.flush();
    return socket.waitForReadyRead(timeoutMs) && socket.readAll().startsWith("ok");
}

} // namespace tallvik
