#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>

namespace tallvik {

class TGridHover;
class TListActions;
class TPlayerPasses;
class TPresenceActions;
struct TWindowContext;

// The main window's start-up, in its fixed order, under the splash and the busy cursor: the
// settings file, the stored players, then (onReadyToShow) the placement. Then, with the window
// up, the history, the greeting of a first start, the main player's fetch, the version check and
// the first online check, which closing the window cancels. Errors are reported; only a
// settings file that cannot be read stops it early.
class TStartup : public QObject {
    Q_OBJECT
public:
    TStartup(TWindowContext& context, TPlayerPasses& passes, TPresenceActions& presence,
             TListActions& list, TGridHover& hover);

    // The part before the window shows; the rest is queued to run once it is up.
    void Begin();
    // Returns once the part that runs with the window up has ended (at once when none is
    // pending), the window live meanwhile.
    void Wait();
    // The whole start-up has run.
    bool Started() const { return started_; }

    std::function<void()> onReadyToShow; // the placement, before the window shows
    std::function<void()> onStarted;     // after the whole start-up (the tray)

signals:
    // Run to its end (Started), or given up because the window closed.
    void Finished();

private:
    void Finish();
    // Shows the details again once the history's writer has caught up.
    void FollowHistoryWrites();
    // History turned off (at the start, or by a write that failed): said in the message bar.
    void SayHistoryProblem();

    TWindowContext& c_;
    TPlayerPasses& passes_;
    TPresenceActions& presence_;
    TListActions& list_;
    TGridHover& hover_;
    bool started_ = false;
    bool finishing_ = false;
    std::atomic<bool> detailsRefreshPending_{false}; // set by the history's writer
    QTimer detailsTimer_;
};

} // namespace tallvik
