#pragma once

#include "model/TCareer.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tallvik {

class TBackgroundJob;
class TCareerFetch;
struct TWindowContext;

// The players' careers (awards and unlocks): fetched off the window's thread, outside the
// refresh pass, when the career tab shows a player whose career was not fetched today and
// after a pass for the players whose score changed. Kept in the history (in this run only when
// the history is off); what a pass's players won since is announced when alerts are on.
class TCareerActions : public QObject {
    Q_OBJECT
public:
    explicit TCareerActions(TWindowContext& context);
    ~TCareerActions() override;

    // The career kept of the player: the history's, or this run's when the history is off.
    std::optional<TCareer> CareerOf(const std::string& pid) const;
    // The career tab, when it is the one showing, is filled for the player; a career not
    // fetched today is fetched in the background (and shown when it comes).
    void ShowIfCurrent(const std::string& pid);
    // The players whose score a pass changed: their careers fetched in the background, and
    // awards won since the career kept announced. A player seen for the first time is not.
    void FetchAfterPass(const std::vector<std::string>& pids);
    // A pass saw the player promoted: announced when alerts are on.
    void AnnouncePromotion(const std::string& pid, const std::string& rankBefore);
    // Why the player's last career fetch failed (UTF-8); empty when it did not.
    std::string ProblemOf(const std::string& pid) const;
    bool Busy() const;
    // Stops the fetch under way and waits for its thread (the window is closing).
    void Stop();

signals:
    // A fetch ended and its careers were kept (the tab and the grid's hover follow).
    void Fetched();
    // The user picked the action of a career notice ("show").
    void AlertAction(const QString& pid, const QString& key);

private:
    struct TWanted {
        std::string pid;
        bool fromPass = false;
    };
    void Want(const std::string& pid, bool fromPass);
    void StartNext();
    void Keep(const std::string& pid, const TCareer& career, bool fromPass);
    void Announce(const std::string& pid, const std::string& text);

    TWindowContext& c_;
    TBackgroundJob* job_;
    std::shared_ptr<TCareerFetch> active_;
    std::vector<TWanted> waiting_;
    std::vector<std::string> underWay_;           // the players the running fetch asks for
    std::map<std::string, TCareer> thisRun_;      // the careers kept when history is off
    std::map<std::string, std::string> problems_; // the last failure of each player
    std::map<std::string, std::int64_t> tried_;   // when a fetch was last tried
};

} // namespace tallvik
