#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <string>

class QLocalServer;
class QLocalSocket;

namespace tallvik {

// One window per Players.ini: the program that holds the folder answers a second start by
// showing its window, over the session bus (a well-known name of our own for that folder, as
// single-instance desktop programs do) and a local socket where there is no bus.
class TSingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "invalid.tallvik.Tallvik")
public:
    explicit TSingleInstance(QObject* parent = nullptr);
    ~TSingleInstance() override;

    // The running program: listens for a second start of the folder's program; onRaise runs
    // on the window's thread. False when neither the bus nor a socket could be had.
    bool Listen(const std::string& folder, std::function<void()> onRaise);
    // A second start: asks the program of the folder to show its window; true when it said it
    // did (then this one ends quietly).
    static bool RaiseRunning(const std::string& folder, int timeoutMs = 3000);

    // Why Listen could not listen at all (empty when it could).
    const QString& Problem() const { return problem_; }

    // The bus name and socket path of a folder's program (empty, with the reason, when there is
    // no private folder for the socket).
    static QString BusName(const std::string& folder);
    static QString SocketName(const std::string& folder, QString* problem = nullptr);
    // The process at the other end is this user's.
    static bool SameUser(const QLocalSocket& socket);

public slots:
    // Called over the bus: shows the window; true once done.
    Q_SCRIPTABLE bool Raise();

private:
    std::function<void()> onRaise_;
    std::unique_ptr<QLocalServer> server_;
    QString busName_;
    QString problem_;
};

} // namespace tallvik
