#pragma once

#include "presentation/TCaptionAnimator.h"
#include "presentation/TFavouriteAlerts.h"
#include "presentation/TFriendAlerts.h"
#include "service/THomeSite.h"
#include "service/TServerBrowser.h"
#include "service/TServerList.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tallvik {

struct TWindowContext;

// Who is playing right now and what the home site publishes: the online check of one player,
// Let's play, the version check with its caption and blinking, the news and the download.
class TPresenceActions : public QObject {
    Q_OBJECT
public:
    explicit TPresenceActions(TWindowContext& context);

    // Looks the player up where the online check looks (the live server list or the
    // server-browser site) and shows it; failures are quiet.
    void UpdateOnlineStatus(const std::string& pid);
    // The live server list, fetched once, for all these players; false when it could not be
    // fetched (nobody's status changes then).
    bool UpdateFromServerList(const std::vector<std::string>& pids);
    bool UsesServerList() const;
    // The same check for all these players off the window's thread, holding nothing: the
    // periodic check, which the user did not ask for. BackgroundCheckDone follows once the
    // statuses are applied. False when one is still running.
    bool CheckAllInBackground(const std::vector<std::string>& pids);
    bool CheckingInBackground() const;
    // Stops a background check and waits for its thread (the window is closing).
    void StopBackground();
    // The players whose status the last check of everyone really read: all of them from a
    // whole list, none from a failed or partial one (its absent players keep what they had),
    // those whose page came from the server-browser site. What the sessions keep.
    const std::set<std::string>& SeenInLastCheck() const { return seen_; }
    void ForgetSeen() { seen_.clear(); }
    // The longest a whole online check may take, however many pages the list has.
    static constexpr int kCheckSeconds = 90;
    // Tells the user of friends who came online since the last check (when alerts are on).
    void AlertFriends();
    // Starts the game: on the selected friend's server when the friend is online, else in the
    // menu; the login is confirmed first.
    void Play();
    // Starts the game on a server of the live list the same way (the server window's "Bli
    // med"); a server with a password asks for it first. Messages go over that window.
    void JoinServer(const TLiveServer& server, QWidget* over);
    // "Bli med" on a friend's notice: that friend's server as the notice said it, whatever row
    // is chosen; a friend no longer followed is said, and nothing starts.
    void JoinFromAlert(const std::string& pid);
    // The live server list fetched in the background for the server window: the online
    // check's own fetch where it reads the list (the statuses come with it), else the list
    // alone. LiveListChanged follows. False when a check is running already.
    bool FetchListInBackground();
    // The start-up's version check: the caption, "Last ned" and the news button follow it.
    void CheckVersion();
    void ShowNews();
    // The download form; on OK the installer's address is opened and the window closes.
    void DownloadNewVersion();

    QTimer& AnimTimer() { return animTimer_; }
    TCaptionAnimator& AnimTitle() { return animTitle_; }
    void StopTimers();

signals:
    void BackgroundCheckDone();
    // A fetch of the live list ended (the window context's list is new, or marked failed).
    void LiveListChanged();
    // The user picked the action of a favourite server's notice.
    void ServerAlertAction(const QString& address, const QString& key);
    // The user picked an action of a friend's notice: "join" or "show".
    void AlertAction(const QString& pid, const QString& key);

private:
    void ApplyVersionStatus(const TVersionStatus& status);
    void ApplyList(const std::optional<TLiveList>& list, const std::vector<std::string>& pids);
    void TakeLiveList(const std::optional<TLiveList>& list);
    std::string LiveListUrl() const;
    // The game started on that server (empty: in the menu) after the login; whose names the
    // server's player or the server where it cannot be joined.
    // askServerPassword (for a server that has one) is asked once the game is found.
    using TAskPassword = std::function<std::optional<std::string>()>;
    void StartGame(const std::string& serverAddress, int pack, const std::string& whose,
                   const TAskPassword& askServerPassword, QWidget* over = nullptr);

    TWindowContext& c_;
    TServerBrowser browser_;
    class TBackgroundJob* background_;
    TFriendAlerts alerts_;
    std::set<std::string> seen_;
    std::map<std::string, TFriendAlerts::Alert> lastAlerts_; // by player id
    TFavouriteAlerts favouriteAlerts_;
    QTimer animTimer_;
    TCaptionAnimator animTitle_;
};

} // namespace tallvik
