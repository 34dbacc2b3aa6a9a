/*
 * Sends desktop notifications through the freedesktop notification service on the session bus,
 * after first asking the service what it can do. Notify routes each notice by a four-way state.
 * While that question is out, notices queue. Once the service has answered, they go straight to
 * Send. Once the bus or the service has failed, they go to the fallback. Send shapes the message
 * by the answer and, on a reply, files the notice's action handler under the id the service
 * returned. The ActionInvoked and NotificationClosed signals then run or drop that handler.
 */
#include "ui/TNotifier.h"

#include "presentation/TFriendAlerts.h"
#include "ui/QtText.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace tallvik {

namespace {

const char* const kService = "org.freedesktop.Notifications";
const char* const kPath = "/org/freedesktop/Notifications";
const char* const kInterface = "org.freedesktop.Notifications";
// A service that has not answered by then is taken as absent for this notice.
constexpr int kAnswerMs = 5000;

} // namespace

TNotifier::TNotifier(QObject* parent) : QObject(parent) {}

void TNotifier::SetFallback(std::function<void(const TDesktopNotice&)> fallback) {
    fallback_ = std::move(fallback);
}

void TNotifier::Notify(const TDesktopNotice& notice, ActionHandler onAction) {
    switch (state_) {
    case TState::Known:
        Send(notice, onAction);
        return;
    case TState::Absent:
        if (fallback_) {
            fallback_(notice);
        }
        return;
    case TState::Unknown:
        // Only the first notice reaches here, because AskCapabilities leaves Unknown for Asking or
        // Absent. The signals are therefore connected and the question asked only once.
        waiting_.emplace_back(notice, std::move(onAction));
        AskCapabilities();
        return;
    case TState::Asking:
        waiting_.emplace_back(notice, std::move(onAction));
        return;
    }
}

void TNotifier::AskCapabilities() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // With no session bus, the notice just queued goes to the fallback at once.
        Unavailable();
        return;
    }
    state_ = TState::Asking;
    // The service's signals, from whoever sends them on its path: no lookup of its owner.
    bus.connect(QString(), kPath, kInterface, "ActionInvoked", this,
                SLOT(OnActionInvoked(uint, QString)));
    bus.connect(QString(), kPath, kInterface, "NotificationClosed", this,
                SLOT(OnClosed(uint, uint)));
    QDBusMessage ask =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, "GetCapabilities");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask, kAnswerMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                QDBusPendingReply<QStringList> reply = *call;
                if (reply.isError()) {
                    Unavailable();
                    return;
                }
                capabilities_ = reply.value();
                state_ = TState::Known;
                // The queue is taken out first and then cleared, because a moved-from vector's
                // contents are unspecified and clear() makes waiting_ surely empty.
                auto waiting = std::move(waiting_);
                waiting_.clear();
                for (const auto& [notice, onAction] : waiting) {
                    Send(notice, onAction);
                }
            });
}

void TNotifier::Unavailable() {
    state_ = TState::Absent;
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (const auto& [notice, onAction] : waiting) {
        if (fallback_) {
            fallback_(notice);
        }
    }
}

void TNotifier::Send(const TDesktopNotice& notice, const ActionHandler& onAction) {
    // A service that reads markup would turn a server named "<a href=…>" into a link.
    QString body = capabilities_.contains("body-markup")
                       ? Utf8Text(NotificationMarkupText(notice.body.toStdString()))
                       : notice.body;
    QStringList actions = capabilities_.contains("actions") ? notice.actions : QStringList();
    QVariantMap hints;
    hints["desktop-entry"] = QString("tallvik");
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Notify");
    // The Notify arguments follow the order the specification fixes: application name, 0 to ask
    // for a new notification rather than a replacement, icon, summary, body, actions, hints, and
    // -1 for the service's own expiry time.
    message << QString("Tallvik") << 0u << notice.icon << notice.title << body << actions << hints
            << -1;
    auto* watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(message, kAnswerMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, notice, onAction](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                QDBusPendingReply<uint> reply = *call;
                if (reply.isError()) {
                    // A failed or unanswered Notify shows this notice through the fallback. The
                    // state stays Known, so the next notice still goes to the service.
                    if (fallback_) {
                        fallback_(notice);
                    }
                    return;
                }
                if (onAction) {
                    // Only notices with a handler are remembered, and an action for an id not in
                    // handlers_ is ignored.
                    handlers_[reply.value()] = onAction;
                }
            });
}

void TNotifier::OnActionInvoked(uint id, const QString& key) {
    auto found = handlers_.find(id);
    if (found != handlers_.end()) {
        // The handler runs from a copy, so it stays alive even if running it changes handlers_.
        ActionHandler handler = found->second;
        handler(key);
    }
}

void TNotifier::OnClosed(uint id, uint) {
    // Closing drops the notice's handler, so handlers_ keeps only notices still open.
    handlers_.erase(id);
}

} // namespace tallvik
