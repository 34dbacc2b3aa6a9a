#pragma once

// A session bus of the test's own (dbus-daemon), so a test can put a stand-in for a desktop
// service on it. Started before anything in the process asks for the session bus.

#include <QByteArray>
#include <QProcess>
#include <QString>

namespace tallvik::test {

class TPrivateSessionBus {
public:
    // False when no dbus-daemon could be started.
    bool Start() {
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (!daemon_.waitForStarted(5000)) {
            return false;
        }
        QByteArray address;
        while (!address.contains('\n') && daemon_.waitForReadyRead(5000)) {
            address += daemon_.readAllStandardOutput();
        }
        address_ = QString::fromUtf8(address).trimmed();
        if (address_.isEmpty()) {
            return false;
        }
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
        return true;
    }
    ~TPrivateSessionBus() {
        daemon_.kill();
        daemon_.waitForFinished(2000);
    }
    const QString& Address() const { return address_; }

private:
    QProcess daemon_;
    QString address_;
};

} // namespace tallvik::test
