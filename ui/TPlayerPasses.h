#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tallvik {

class TPlayerPrefetch;
class TPresenceActions;
struct TWindowContext;

// The work on many players: fetching one, the refresh pass, the online pass and adding players.
// Passes go by the player sections taken when they start, find each record by id, count the
// progress bar from 0 to 100 and let the window breathe between two players.
class TPlayerPasses : public QObject {
    Q_OBJECT
public:
    TPlayerPasses(TWindowContext& context, TPresenceActions& presence);

    // Fetches the player's statistics when the id is a number text (under the busy cursor, off
    // the window's thread); false for any other text. Errors reach the caller.
    bool FetchPlayer(const std::string& pid);
    // The same, with a failure of the world (no network, the service's error) said in the
    // message bar and on the player's row instead of thrown; false then.
    bool FetchOrSay(const std::string& pid);
    // Fetches every player of the settings file not loaded yet, then checks who is online
    // (in the background) when the periodic check is on.
    void RefreshAll();
    void UpdateAllOnlineStatus();
    // The online check every that many minutes while the window is open (0: none); it never
    // runs while a pass or a request is under way.
    void StartPeriodicCheck(int minutes);
    // One periodic check: fetched off the window's thread with nothing held, the statuses
    // applied (and friends announced) when it ends.
    void RunPeriodicCheck();
    bool PassRunning() const { return passRunning_; }
    // These players fetched now, all at once within the per-host limit, off the window's
    // thread; a failure is marked on the player's row and said nowhere else (nobody asked).
    // The ones whose figures came.
    std::vector<std::string> RefreshPlayers(const std::vector<std::string>& pids);
    // When the player's figures were last fetched in this run (UTC seconds; 0: not yet).
    std::int64_t LastFetched(const std::string& pid) const;
    const QTimer& PeriodicCheck() const { return periodic_; }
    // Nicks and ids separated by commas, on that network (empty: the settings' default): each
    // found one is followed, fetched and shown.
    // `nick`, for a single id: the player's nick as another list showed it, kept (in the row
    // and its section) until the player is fetched.
    void AddPlayers(const std::string& input, const std::string& network = {},
                    const std::string& nick = {});
    // The add dialog's nicks no player answered to (or the reason the network could not be
    // asked), in the message bar; nothing to say takes an earlier word down.
    void SayNotFound(const std::vector<std::string>& nicks, const std::string& unreachable,
                     const std::string& network);
    // The first start: asks who the user is and, when found, follows the user as the main
    // player in place of the built-in one. False when put off or not found; when the network
    // cannot be asked, the answer is kept (and said in the bar) to be looked up later.
    bool WelcomeNewUser();
    // The kept answer looked up again (a start, a pass); true when the user is now followed.
    bool LookUpWaitingUser();

signals:
    // Players were added: the grid menu lists them.
    void PlayersAdded();
    // An online check of every player ended and its statuses are shown.
    void OnlineChecked();

private:
    void RefreshPass();
    bool FollowUser(const std::string& who, const std::string& network, bool firstAsked);
    // Every player's replies at once, off the window's thread; then one player's scripts
    // read its replies and its record is filled.
    void Prefetch(const std::vector<std::string>& ids, TPlayerPrefetch& prefetch);
    void FillFrom(const TPlayerPrefetch& prefetch, const std::string& pid);
    // FillFrom, noting a changed score (its career is fetched afterwards) and announcing a
    // promotion.
    void FillNoting(const TPlayerPrefetch& prefetch, const std::string& pid,
                    std::vector<std::string>& changed);

    TWindowContext& c_;
    TPresenceActions& presence_;
    QTimer periodic_;
    bool passRunning_ = false;
    std::map<std::string, std::int64_t> fetched_;
};

} // namespace tallvik
