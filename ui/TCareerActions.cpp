/*
 * Fetches players' careers on a background thread, one batch at a time, and keeps them in the
 * history or, failing that, in a map for this run. Requests from the career tab and from a refresh
 * pass land in waiting_, merged by player; StartNext moves the whole queue into one TCareerFetch
 * run on the TBackgroundJob. The step the job returns runs on the window's thread, recording try
 * times, failures and careers, and Finished then starts whatever queued meanwhile. Tab requests
 * are held back for ten minutes after a try, and awards are announced only for pass requests of
 * players who already had a career kept.
 */
#include "ui/TCareerActions.h"

#include "presentation/CareerView.h"
#include "service/TCareerFetch.h"
#include "service/TStatsClients.h"
#include "ui/QtText.h"
#include "ui/TBackgroundJob.h"
#include "ui/TCareerTab.h"
#include "ui/TDesktop.h"
#include "ui/TPlayerDetails.h"
#include "ui/TWindowContext.h"

#include <QTabWidget>

#include <algorithm>
#include <ctime>

namespace tallvik {

namespace {

// A fetch that failed is not tried again for the same player sooner than this, however often
// its career is shown.
constexpr std::int64_t kRetrySeconds = 10 * 60;

// The current calendar time in whole seconds, compared with the try times and passed to
// FetchedToday.
std::int64_t Now() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

} // namespace

// The job is a child of this object; when it finishes, the batch's state is cleared and any
// requests that queued while it ran are started.
TCareerActions::TCareerActions(TWindowContext& context)
    : QObject(context.window), c_(context), job_(new TBackgroundJob(this)) {
    setObjectName("careerActions");
    connect(job_, &TBackgroundJob::Finished, this, [this] {
        active_.reset();
        underWay_.clear();
        StartNext();
    });
    if (c_.details != nullptr) {
        // Choosing the tab shows the player the panel shows.
        connect(c_.details->PageControl(), &QTabWidget::currentChanged, this,
                [this] { ShowIfCurrent(c_.shownPid); });
    }
}

// The thread's work captures this, so it must be cancelled and joined before the members go away.
TCareerActions::~TCareerActions() {
    Stop();
}

// An unknown player gives nothing even if a career was kept. thisRun_ is checked before the
// history because Keep fills it only when the history is off or would not store the career.
std::optional<TCareer> TCareerActions::CareerOf(const std::string& pid) const {
    const TPlayer* player = c_.session.Find(pid);
    if (player == nullptr) {
        return std::nullopt;
    }
    if (auto kept = thisRun_.find(pid); kept != thisRun_.end()) {
        return kept->second;
    }
    if (c_.session.HistoryOn()) {
        return c_.session.history->CareerOf(pid, c_.session.NetworkOf(*player));
    }
    return std::nullopt;
}

std::string TCareerActions::ProblemOf(const std::string& pid) const {
    auto problem = problems_.find(pid);
    return problem == problems_.end() ? std::string() : problem->second;
}

bool TCareerActions::Busy() const {
    return job_->Busy() || !waiting_.empty();
}

// A career is wanted unless the kept one was fetched today or this player was tried less than
// kRetrySeconds (600) ago. For example, after a failure, showing the tab again five minutes later
// asks for nothing, while eleven minutes later it queues a new fetch.
void TCareerActions::ShowIfCurrent(const std::string& pid) {
    if (c_.details == nullptr || c_.session.data == nullptr) {
        return;
    }
    TCareerTab* tab = c_.details->Career();
    if (c_.details->PageControl()->currentWidget() != tab) {
        return; // filled when chosen: the other tabs need none of it
    }
    const TPlayer* player = c_.session.Find(pid);
    if (player == nullptr) {
        return;
    }
    std::optional<TCareer> career = CareerOf(pid);
    TCareerView view = BuildCareerView(*player, career, *c_.session.data);
    bool wanted = !(career && FetchedToday(career->fetched, Now()));
    if (auto tried = tried_.find(pid);
        tried != tried_.end() && Now() - tried->second < kRetrySeconds) {
        wanted = false;
    }
    if (wanted) {
        Want(pid, false);
    }
    // Checks both the queue and the batch under way, so the fetching line shows even when Want
    // only queued the player behind a running job.
    bool fetching = std::any_of(waiting_.begin(), waiting_.end(),
                                [&pid](const TWanted& w) { return w.pid == pid; }) ||
                    std::find(underWay_.begin(), underWay_.end(), pid) != underWay_.end();
    QString status = Utf8Text(view.status);
    // A recorded problem wins over the fetching line, so a player tried again after a failure
    // keeps showing the old failure until the new result comes.
    if (std::string problem = ProblemOf(pid); !problem.empty()) {
        status = Utf8Text(problem) + "\n" + status; // it says whose and why
    } else if (fetching) {
        status = tr("Henter karrieren …") + "\n" + status;
    }
    tab->Show(view, pid);
    tab->SetStatus(status);
}

// Unlike the tab's requests, these are not held back by tried_.
void TCareerActions::FetchAfterPass(const std::vector<std::string>& pids) {
    for (const std::string& pid : pids) {
        Want(pid, true);
    }
}

// A player asked for twice keeps one entry with fromPass OR'd: a tab request (false) followed by a
// pass request (true) gives one entry marked true, so the pass's announcement is not lost.
void TCareerActions::Want(const std::string& pid, bool fromPass) {
    auto waiting = std::find_if(waiting_.begin(), waiting_.end(),
                                [&pid](const TWanted& w) { return w.pid == pid; });
    if (waiting != waiting_.end()) {
        waiting->fromPass = waiting->fromPass || fromPass;
    } else {
        waiting_.push_back({pid, fromPass});
    }
    StartNext();
}

void TCareerActions::StartNext() {
    // Without session data no batch starts; the queue waits for the next Want or Finished.
    if (job_->Busy() || waiting_.empty() || c_.session.data == nullptr) {
        return;
    }
    std::vector<TWanted> wanted;
    // Swapping empties waiting_, so requests made during this fetch queue up for the next batch.
    wanted.swap(waiting_);
    std::vector<TCareerFetch::Player> players;
    underWay_.clear();
    for (const TWanted& w : wanted) {
        underWay_.push_back(w.pid); // the tab says it is being fetched
        players.push_back({w.pid, c_.clients.Network(c_.NetworkOf(w.pid))});
    }
    // A fresh fetch per batch, bounded by the MaxRequests setting; active_ lets Stop cancel it,
    // and the copy captured below keeps it alive while the thread uses it.
    active_ = std::make_shared<TCareerFetch>(c_.session.settings.MaxRequests);
    // Only the copies fetch, players and wanted are used on the job's thread; everything touching
    // members happens in the returned function, which runs on the window's thread.
    job_->Start([this, fetch = active_, players, wanted] {
        auto results =
            std::make_shared<std::vector<TCareerFetch::Result>>(fetch->Fetch(players, Now()));
        return std::function<void()>([this, results, wanted] {
            underWay_.clear();
            // Results are paired with wanted by position, so fromPass comes from the request at
            // the same index; the loop stops at the shorter of the two lists.
            for (std::size_t i = 0; i < results->size() && i < wanted.size(); ++i) {
                const TCareerFetch::Result& result = (*results)[i];
                // Stamped for success and failure alike, which is what ShowIfCurrent's ten-minute
                // hold reads.
                tried_[result.pid] = Now();
                if (result.career) {
                    problems_.erase(result.pid);
                    Keep(result.pid, *result.career, wanted[i].fromPass);
                } else {
                    problems_[result.pid] = result.problem;
                }
            }
            emit Fetched();
            ShowIfCurrent(c_.shownPid);
        });
    });
}

// The earlier career is read before storing, so NewAwards compares against what was kept before
// this fetch. A successful store erases any thisRun_ entry, so CareerOf reads the history's copy
// again.
void TCareerActions::Keep(const std::string& pid, const TCareer& career, bool fromPass) {
    const TPlayer* player = c_.session.Find(pid);
    if (player == nullptr) {
        return; // deleted while it was fetched
    }
    std::optional<TCareer> before = CareerOf(pid);
    if (!c_.session.HistoryOn() ||
        !c_.session.history->StoreCareer(pid, c_.session.NetworkOf(*player), career)) {
        thisRun_[pid] = career; // kept for this run at least
    } else {
        thisRun_.erase(pid);
    }
    // Never on first sight: only what was won since a career kept.
    if (fromPass && before) {
        Announce(pid, AwardsAlert(*player, NewAwards(*before, career, *c_.session.data)));
    }
}

void TCareerActions::AnnouncePromotion(const std::string& pid, const std::string& rankBefore) {
    if (const TPlayer* player = c_.session.Find(pid); player != nullptr && c_.session.data) {
        Announce(pid, PromotionAlert(*player, rankBefore, *c_.session.data));
    }
}

// Empty text means nothing new to say. The title names the player's network, and choosing the
// notice's "show" action emits AlertAction with the player id and the action's key.
void TCareerActions::Announce(const std::string& pid, const std::string& text) {
    if (text.empty() || !c_.session.settings.Alerts) {
        return;
    }
    QString title =
        QString("Tallvik (%1)").arg(Latin1Text(c_.clients.Network(c_.NetworkOf(pid)).name));
    TDesktopNotice notice{title, Latin1Text(text), {"show", tr("Vis")}};
    QString id = QString::fromStdString(pid);
    c_.desktop.Notify(c_.window, notice,
                      [this, id](const QString& key) { emit AlertAction(id, key); });
}

void TCareerActions::Stop() {
    // Clearing the queue first means that if the job's finishing step is still delivered after the
    // join, StartNext finds nothing to start.
    waiting_.clear();
    if (active_) {
        active_->Cancel();
    }
    job_->Stop();
}

} // namespace tallvik
