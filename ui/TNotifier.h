#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace tallvik {

// One desktop notification: what it says (plain text) and what the user can do from it.
struct TDesktopNotice {
    QString title;
    QString body;
    QStringList actions; // key, label, key, label… as the notification service takes them
    QString icon = "tallvik";
};

// The desktop's notification service (freedesktop notifications over the session bus), asked
// without ever waiting for it: every call goes out asynchronously and nothing is introspected,
// so a notification service that is stuck cannot hold the window. The body is escaped for a
// service that reads markup; actions are sent where the service offers them. Where no service
// answers, the fallback shows the notice (a tray message).
class TNotifier : public QObject {
    Q_OBJECT
public:
    explicit TNotifier(QObject* parent = nullptr);

    using ActionHandler = std::function<void(const QString& key)>;
    // Returns at once; onAction runs on the window's thread when the user picks an action.
    void Notify(const TDesktopNotice& notice, ActionHandler onAction = {});
    void SetFallback(std::function<void(const TDesktopNotice&)> fallback);
    // What the service said it can do; empty until it has answered.
    const QStringList& Capabilities() const { return capabilities_; }

private slots:
    void OnActionInvoked(uint id, const QString& key);
    void OnClosed(uint id, uint reason);

private:
    void AskCapabilities();
    void Send(const TDesktopNotice& notice, const ActionHandler& onAction);
    void Unavailable();

    enum class TState { Unknown, Asking, Known, Absent };
    TState state_ = TState::Unknown;
    QStringList capabilities_;
    std::vector<std::pair<TDesktopNotice, ActionHandler>>
        waiting_;                            // until the service has answered
    std::map<uint, ActionHandler> handlers_; // by notification id
    std::function<void(const TDesktopNotice&)> fallback_;
};

} // namespace tallvik
