#include "ui/TSingleInstance.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include "platform/TInstanceLock.h"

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

QString TSingleInstance::SocketName(const std::string& folder, QString* problem) {
    // In a folder no other user can enter: a name in a shared folder could be taken first.
    std::string why;
    std::string runtime = platform::PrivateRuntimeFolder(&why);
    if (runtime.empty()) {
        if (problem != nullptr) {
            *problem = QString::fromStdString(why);
        }
        return {};
    }
    return QString::fromStdString(runtime) + "/tallvik-" + FolderKey(folder);
}

bool TSingleInstance::SameUser(const QLocalSocket& socket) {
    return platform::PeerUserId(static_cast<int>(socket.socketDescriptor())) ==
           static_cast<long>(geteuid());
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
    QString why;
    QString name = SocketName(folder, &why);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!name.isEmpty()) {
        QLocalServer::removeServer(name);
    }
    if (!name.isEmpty() && server_->listen(name)) {
        listening = true;
        connect(server_.get(), &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* client = server_->nextPendingConnection()) {
                // Only this user's own second start may raise the window.
                if (!SameUser(*client)) {
                    client->abort();
                    client->deleteLater();
                    continue;
                }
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
    if (!listening) {
        problem_ = why.isEmpty() ? server_->errorString() : why;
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
    QString name = SocketName(folder);
    if (name.isEmpty()) {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(name);
    // Whoever listens there must be this user's own program.
    if (!socket.waitForConnected(timeoutMs) || !SameUser(socket)) {
        return false;
    }
    socket.write("raise\n");
    socket.flush();
    return socket.waitForReadyRead(timeoutMs) && socket.readAll().startsWith("ok");
}

} // namespace tallvik
