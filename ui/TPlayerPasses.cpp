#include "ui/TPlayerPasses.h"

#include "model/Latin1.h"
#include "model/NetworkNames.h"
#include "model/Numbers.h"
#include "model/TallvikError.h"
#include "model/Translate.h"
#include "presentation/PlayerActions.h"
#include "presentation/TNoticeBoard.h"
#include "service/TPlayerPrefetch.h"
#include "service/TStatsClients.h"
#include "storage/TSettingsFile.h"
#include "ui/QtText.h"
#include "ui/TCareerActions.h"
#include "ui/TDesktop.h"
#include "ui/TPlayerGrid.h"
#include "ui/TPresenceActions.h"
#include "ui/TProgressBar.h"
#include "ui/TWindowContext.h"
#include "ui/dialogs/ErrorReporting.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include <algorithm>
#include <future>
#include <optional>

namespace tallvik {

namespace {

// Between two players of a pass the window repaints and handles what the user did, at most
// every 50 ms: often enough to stay lively, seldom enough that painting does not cost more than
// the fetching itself.
class TPassBreather {
public:
    TPassBreather() { clock_.start(); }
    void Breathe() {
        if (clock_.elapsed() >= 50) {
            // Twice: the first round runs the timers, the second paints what they asked for.
            QApplication::processEvents();
            QApplication::processEvents();
            clock_.restart();
        }
    }
    ~TPassBreather() { QApplication::processEvents(); }

private:
    QElapsedTimer clock_;
};

// Shows the progress bar at 0 for as long as it lives, also when an error ends the pass.
class TProgressShown {
public:
    explicit TProgressShown(TProgressBar* bar) : bar_(bar) {
        bar_->setValue(0);
        bar_->SetCaption(QString());
        bar_->show();
    }
    ~TProgressShown() {
        bar_->SetWaiting(false);
        bar_->SetCaption(QString());
        bar_->hide();
    }
    TProgressShown(const TProgressShown&) = delete;
    TProgressShown& operator=(const TProgressShown&) = delete;

private:
    TProgressBar* bar_;
};

// True for as long as it lives, also when an error ends the pass.
class TFlagUp {
public:
    explicit TFlagUp(bool& flag) : flag_(flag) { flag_ = true; }
    ~TFlagUp() { flag_ = false; }
    TFlagUp(const TFlagUp&) = delete;
    TFlagUp& operator=(const TFlagUp&) = delete;

private:
    bool& flag_;
};

// One pass over the player sections taken when it starts: a player deleted meanwhile still
// counts, so the bar reaches 100; one added meanwhile is not part of it. The bar's caption says
// which player the pass is at.
using TCaptionOf = std::function<std::string(const std::string& id, int step, int players)>;
template <typename Step> void RunPass(TWindowContext& c, const TCaptionOf& caption, Step step) {
    std::vector<std::string> ids =
        PlayerSections(c.session.settingsFile->Document(), c.session.data->Locale());
    TBusyCursor busy(c.cursor.get()); // once for the pass, not once per player
    TProgressShown progress(c.progress);
    TPassBreather breather;
    int done = 1;
    for (const std::string& id : ids) {
        c.progress->SetCaption(Utf8Text(caption(id, std::min(done, static_cast<int>(ids.size())),
                                                static_cast<int>(ids.size()))));
        step(id);
        c.progress->setValue(PassProgress(done++, static_cast<int>(ids.size())));
        c.ReloadGrid();
        // What the user did meanwhile is handled now, between two players.
        breather.Breathe();
    }
}

} // namespace

TPlayerPasses::TPlayerPasses(TWindowContext& context, TPresenceActions& presence)
    : QObject(context.window), c_(context), presence_(presence) {
    setObjectName("playerPasses");
    connect(&presence_, &TPresenceActions::BackgroundCheckDone, this, [this] {
        if (!c_.session.Ready()) {
            return;
        }
        c_.ReloadGrid();
        c_.ShowPlayerDetails(c_.shownPid); // "Sist online" and the server as they are now
        presence_.AlertFriends();
        emit OnlineChecked();
    });
}

bool TPlayerPasses::FetchPlayer(const std::string& pid) {
    TdmPlayerData* data = c_.session.data.get();
    if (data == nullptr || !IsNumberText(pid, data->Locale())) {
        return false;
    }
    if (data->FindPlayer(pid) == nullptr) {
        return true; // nothing to fetch into
    }
    TBusyCursor busy(c_.cursor.get());
    // Who is fetched from where, as a pass says it (unless a pass shows its own already).
    std::optional<TProgressShown> shown;
    if (c_.progress->isHidden()) {
        shown.emplace(c_.progress);
        const TPlayer* player = data->FindPlayer(pid);
        c_.progress->SetCaption(
            Utf8Text(PassStepCaption(1, 1, player->Nick.empty() ? pid : player->Nick,
                                     c_.clients.Network(c_.NetworkOf(pid)).name)));
        c_.progress->SetWaiting(true);
    }
    // Ended, whichever way: the bar full, as a pass leaves it (the next starts from 0).
    struct TFull {
        TProgressBar* bar;
        ~TFull() {
            if (bar != nullptr) {
                bar->setValue(100);
            }
        }
    } full{shown ? c_.progress : nullptr};
    // Its three replies at once, then its scripts read them.
    TPlayerPrefetch prefetch(c_.session.settings.MaxRequests);
    Prefetch({pid}, prefetch);
    FillFrom(prefetch, pid);
    return true;
}

bool TPlayerPasses::FetchOrSay(const std::string& pid) {
    try {
        return FetchPlayer(pid);
    } catch (const TServiceError& e) {
        // The world failed, not the program: said in the bar and on the row; nothing stops.
        c_.ReloadGrid();
        c_.Post({"refresh", TNoticeKind::Problem, e.what(), e.Retryable()});
        return false;
    }
}

void TPlayerPasses::Prefetch(const std::vector<std::string>& ids, TPlayerPrefetch& prefetch) {
    std::vector<TPlayerPrefetch::Player> players;
    for (const std::string& id : ids) {
        players.push_back({id, &c_.ClientFor(id)});
    }
    // Closing the window meanwhile stops every request in flight at once.
    c_.prefetch = &prefetch;
    struct Done {
        TWindowContext& c;
        ~Done() { c.prefetch = nullptr; }
    } done{c_};
    c_.Wait(std::async(std::launch::async, [&prefetch, &players] {
        prefetch.Fetch(players);
        return true;
    }));
}

void TPlayerPasses::FillFrom(const TPlayerPrefetch& prefetch, const std::string& pid) {
    TPHPData& client = c_.ClientFor(pid);
    TPHPData::PlayerReplies replies =
        c_.Wait(client.PlayerRepliesFrom(pid, prefetch.RepliesOf(pid)));
    try {
        client.FillPlayer(*c_.session.data, pid, replies);
    } catch (const TServiceError& e) {
        c_.MarkFailed(pid, e.what());
        throw;
    }
    c_.MarkFetched(pid);
    fetched_[pid] = QDateTime::currentSecsSinceEpoch();
    if (const TPlayer* player = c_.session.Find(pid)) {
        c_.session.Remember(*player);
    }
}

void TPlayerPasses::FillNoting(const TPlayerPrefetch& prefetch, const std::string& pid,
                               std::vector<std::string>& changed) {
    const TPlayer* player = c_.session.Find(pid);
    if (player == nullptr) {
        return;
    }
    // What the program knew before (the last snapshot's figures): a changed score asks for the
    // career afterwards, a higher rank is a promotion.
    std::string scoreBefore = player->Score, rankBefore = player->Rank;
    FillFrom(prefetch, pid);
    if (const TPlayer* now = c_.session.Find(pid); now != nullptr && !scoreBefore.empty()) {
        if (now->Score != scoreBefore) {
            changed.push_back(pid);
        }
        if (c_.careers != nullptr) {
            c_.careers->AnnouncePromotion(pid, rankBefore);
        }
    }
}

void TPlayerPasses::RefreshAll() {
    if (!c_.session.Ready()) {
        return;
    }
    RefreshPass();
    // The statuses follow the figures: a check in the background once the pass is over.
    if (c_.session.settings.OnlineMinutes > 0) {
        RunPeriodicCheck();
    }
}

void TPlayerPasses::RefreshPass() {
    TFlagUp running(passRunning_);
    // A greeting's answer still waiting for its network: asked again first.
    if (LookUpWaitingUser()) {
        c_.ShowPlayerDetails(c_.session.settings.MainID);
    }
    // Every player not loaded yet is fetched at once first; then each is filled in the list's
    // order. A player that fails is reported at its place and the pass goes on.
    std::vector<std::string> wanted;
    for (const std::string& id :
         PlayerSections(c_.session.settingsFile->Document(), c_.session.data->Locale())) {
        const TPlayer* player = c_.session.Find(id);
        if (player != nullptr && !player->Loaded) {
            wanted.push_back(id);
        }
    }
    TPlayerPrefetch prefetch(c_.session.settings.MaxRequests);
    bool fetched = false;
    std::vector<std::string> failures;
    bool retryable = false; // one of them at least may go through another time
    std::vector<std::string> changed;
    auto caption = [this](const std::string& id, int step, int players) {
        const TPlayer* player = c_.session.Find(id);
        std::string nick = player == nullptr || player->Nick.empty() ? id : player->Nick;
        return PassStepCaption(step, players, nick, c_.clients.Network(c_.NetworkOf(id)).name);
    };
    RunPass(c_, caption, [&](const std::string& id) {
        if (!fetched) {
            fetched = true;
            // Every reply at once: the bar says so and keeps moving while they come.
            QString first = c_.progress->Caption();
            c_.progress->SetCaption(Utf8Text(PassWaitingCaption(static_cast<int>(wanted.size()))));
            c_.progress->SetWaiting(true);
            Prefetch(wanted, prefetch);
            c_.progress->SetWaiting(false);
            c_.progress->SetCaption(first);
        }
        const TPlayer* player = c_.session.Find(id);
        if (player == nullptr || player->Loaded ||
            std::find(wanted.begin(), wanted.end(), id) == wanted.end()) {
            return;
        }
        try {
            FillNoting(prefetch, id, changed);
        } catch (const TRequestAbandoned&) {
            throw;
        } catch (const TServiceError& e) {
            // A failure of the world: marked on the row, said once the pass is over.
            failures.push_back(e.what());
            retryable = retryable || e.Retryable();
        } catch (const std::exception& e) {
            c_.ReloadGrid();
            ReportError(e, c_.window);
        }
    });
    if (!failures.empty()) {
        c_.Post({"refresh", TNoticeKind::Problem, FailedPlayersText(failures), retryable});
    }
    // Their careers come after the pass, in the background: the pass never waits for them.
    if (c_.careers != nullptr && !changed.empty()) {
        c_.careers->FetchAfterPass(changed);
    }
}

std::int64_t TPlayerPasses::LastFetched(const std::string& pid) const {
    auto found = fetched_.find(pid);
    return found == fetched_.end() ? 0 : found->second;
}

std::vector<std::string> TPlayerPasses::RefreshPlayers(const std::vector<std::string>& pids) {
    std::vector<std::string> refreshed;
    if (!c_.session.Ready() || pids.empty()) {
        return refreshed;
    }
    TFlagUp running(passRunning_);
    std::vector<std::string> wanted;
    for (const std::string& pid : pids) {
        if (c_.session.Find(pid) != nullptr) {
            wanted.push_back(pid);
        }
    }
    TPlayerPrefetch prefetch(c_.session.settings.MaxRequests);
    Prefetch(wanted, prefetch);
    std::vector<std::string> changed;
    for (const std::string& pid : wanted) {
        if (c_.session.Find(pid) == nullptr) {
            continue; // deleted while the replies came
        }
        try {
            FillNoting(prefetch, pid, changed);
            refreshed.push_back(pid);
        } catch (const TRequestAbandoned&) {
            throw;
        } catch (const std::exception&) {
            // Marked on the row by FillFrom; the next check asks again.
        }
    }
    c_.ReloadGrid();
    c_.ShowPlayerDetails(c_.shownPid);
    // Awards won in a session are known once its career is fetched.
    if (c_.careers != nullptr && !changed.empty()) {
        c_.careers->FetchAfterPass(changed);
    }
    return refreshed;
}

void TPlayerPasses::UpdateAllOnlineStatus() {
    if (!c_.session.Ready()) {
        return;
    }
    TFlagUp running(passRunning_);
    if (presence_.UsesServerList()) {
        // One fetch of the whole list for every player: its cost does not grow with the list.
        std::vector<std::string> ids =
            PlayerSections(c_.session.settingsFile->Document(), c_.session.data->Locale());
        bool fetched = false;
        auto caption = [](const std::string&, int, int) { return ListWaitingCaption(); };
        RunPass(c_, caption, [&](const std::string&) {
            if (!fetched) {
                fetched = true;
                c_.progress->SetWaiting(true);
                presence_.UpdateFromServerList(ids);
                c_.progress->SetWaiting(false);
            }
        });
    } else {
        presence_.ForgetSeen();
        auto caption = [this](const std::string& id, int step, int players) {
            const TPlayer* player = c_.session.Find(id);
            return OnlineStepCaption(step, players, player ? player->Nick : id);
        };
        RunPass(c_, caption, [this](const std::string& id) { presence_.UpdateOnlineStatus(id); });
    }
    presence_.AlertFriends();
    c_.ShowPlayerDetails(c_.shownPid); // "Sist online" and the server as they are now
    emit OnlineChecked();
}

void TPlayerPasses::StartPeriodicCheck(int minutes) {
    periodic_.stop();
    if (minutes <= 0) {
        return;
    }
    periodic_.setInterval(std::max(1, minutes) * 60 * 1000);
    disconnect(&periodic_, nullptr, this, nullptr);
    connect(&periodic_, &QTimer::timeout, this, &TPlayerPasses::RunPeriodicCheck);
    periodic_.start();
}

void TPlayerPasses::RunPeriodicCheck() {
    if (passRunning_ || TRequestWaiter::Waiting() || !c_.session.Ready() ||
        presence_.CheckingInBackground()) {
        return; // never over another pass or request; the next tick tries again
    }
    presence_.CheckAllInBackground(
        PlayerSections(c_.session.settingsFile->Document(), c_.session.data->Locale()));
}

bool TPlayerPasses::WelcomeNewUser() {
    TSession& s = c_.session;
    if (!s.Ready()) {
        return false;
    }
    TWelcomeAnswer answer{s.settings.Network, "", s.settings.CustomUrl, s.settings.CustomHeaders};
    if (!c_.desktop.AskWhoYouAre(c_.window, answer)) {
        return false; // the built-in player, as without a greeting
    }
    std::string network = NormalNetworkName(answer.network);
    if (network == "custom") {
        s.settings.CustomUrl = answer.customUrl;
        s.settings.CustomHeaders = answer.customHeaders;
        c_.clients.SetCustom({s.settings.CustomUrl, s.settings.CustomHeaders});
    }
    s.settings.Network = network;
    bool followed = FollowUser(std::string(Trim(answer.who)), network, true);
    c_.SaveChanges(); // the answer, found, waiting or not found
    return followed;
}

bool TPlayerPasses::LookUpWaitingUser() {
    TSession& s = c_.session;
    if (!s.Ready() || s.settings.WelcomeWho.empty()) {
        return false;
    }
    bool followed =
        FollowUser(s.settings.WelcomeWho, NormalNetworkName(s.settings.WelcomeNetwork), false);
    if (s.settings.WelcomeWho.empty()) {
        c_.SaveChanges(); // looked up at last: no longer waiting
    }
    return followed;
}

bool TPlayerPasses::FollowUser(const std::string& who, const std::string& network,
                               bool firstAsked) {
    TSession& s = c_.session;
    std::string id = who;
    std::string networkName = c_.clients.Network(network).name;
    if (!IsNumberText(id, s.data->Locale())) {
        TPHPData& client = c_.clients.For(network);
        TBusyCursor busy(c_.cursor.get());
        TPHPData::Reply reply = c_.Wait(client.SearchPlayerAsync(who));
        if (!reply.transportError.empty()) {
            // The network could not be asked (no network, a time-out): the answer is kept and
            // looked up again at the next start or pass, until it is found.
            s.settings.WelcomeWho = who;
            s.settings.WelcomeNetwork = network;
            c_.Post({"welcome", TNoticeKind::Waiting,
                     Fill(Tr("TPlayerPasses",
                             "Venter på %1 for å finne %2 (%3). Tallvik prøver igjen ved neste "
                             "oppdatering og neste oppstart."),
                          {networkName, Latin1ToUtf8("\xAB" + who + "\xBB"), reply.transportError}),
                     true});
            return false;
        }
        id = client.SearchResult(reply);
    }
    s.settings.WelcomeWho.clear();
    s.settings.WelcomeNetwork.clear();
    c_.ClearNotice("welcome");
    if (!IsNumberText(id, s.data->Locale())) {
        std::string message = WelcomeNotFoundMessage(who, networkName);
        if (firstAsked) {
            c_.desktop.Inform(c_.window, Latin1Text(message));
        } else {
            c_.Post({"welcome", TNoticeKind::Problem, Latin1ToUtf8(message), false});
        }
        return false;
    }
    // The built-in player was only followed for want of the user: the user takes its place.
    if (s.settings.MainID == TSettingsFile::kDefaultMainID && id != s.settings.MainID) {
        for (int i = 0; i < s.data->PlayerCount(); ++i) {
            if (s.data->PlayerAt(i)->Pid == s.settings.MainID) {
                s.data->DeletePlayer(i);
                break;
            }
        }
        s.settingsFile->Document().EraseSection(s.settings.MainID);
    }
    if (TPlayer* known = s.data->FindPlayer(id)) {
        known->Network = network;
    } else {
        s.data->AddPlayer(id, "", "", "", "", "", "", 0).Network = network;
    }
    s.settings.MainID = id;
    // The section first, so the user is followed from now on even when the fetch fails.
    s.settingsFile->Document().WriteString(id, "Name",
                                           s.settingsFile->Document().ReadString(id, "Name"));
    s.settingsFile->Document().WriteString(id, "Network", network);
    c_.ReloadGrid();
    emit PlayersAdded();
    return true;
}

void TPlayerPasses::AddPlayers(const std::string& input, const std::string& network,
                               const std::string& nick) {
    TSession& s = c_.session;
    if (!s.Ready()) {
        return;
    }
    // Ids and nicks belong to the network they are added on.
    std::string on = network.empty() ? s.settings.Network : NormalNetworkName(network);
    TPHPData& client = c_.clients.For(on);
    std::vector<std::string> entries = SplitPlayerInput(input);
    std::vector<std::string> notFound;
    std::string unreachable; // why the network could not be asked
    // What was not found is said in the bar once the dialog's players are all looked up.
    struct SayNotFound {
        TPlayerPasses& passes;
        std::vector<std::string>& notFound;
        std::string& unreachable;
        std::string network;
        ~SayNotFound() { passes.SayNotFound(notFound, unreachable, network); }
    } say{*this, notFound, unreachable, on};
    for (const std::string& entry : entries) {
        std::string id(Trim(entry));
        if (!IsNumberText(id, s.data->Locale())) {
            TPHPData::Reply reply = c_.Wait(client.SearchPlayerAsync(id));
            if (!reply.transportError.empty()) {
                unreachable = reply.transportError;
            }
            id = client.SearchResult(reply);
            if (!IsNumberText(id, s.data->Locale())) {
                notFound.push_back(std::string(Trim(entry)));
            }
        }
        if (!IsNumberText(id, s.data->Locale())) {
            continue; // no such nick
        }
        if (s.data->FindPlayer(id) != nullptr) {
            return; // already followed: the action ends here
        }
        std::string known = entries.size() == 1 ? nick : std::string();
        s.data->AddPlayer(id, known, "", "", "", "", "", -1).Network = on;
        // The section first, so a player whose fetch fails is still followed and saved.
        s.settingsFile->Document().WriteString(id, "Name", known);
        s.settingsFile->Document().WriteString(id, "Network", on);
        if (s.data->PlayerCount() == 1) {
            s.settings.MainID = id;
        }
        c_.SaveChanges();
        c_.ReloadGrid();
        if (FetchOrSay(id) && entries.size() == 1) {
            presence_.UpdateOnlineStatus(id);
        }
        c_.ReloadGrid();
    }
    emit PlayersAdded();
}

void TPlayerPasses::SayNotFound(const std::vector<std::string>& nicks,
                                const std::string& unreachable, const std::string& network) {
    if (nicks.empty()) {
        c_.ClearNotice("add");
        return;
    }
    std::string name = c_.clients.Network(network).name;
    std::string text = Latin1ToUtf8(NicksNotFoundText(nicks, name));
    if (!unreachable.empty()) {
        // Not found, or not asked at all: the network's own reason tells which.
        text = Fill(Tr("TPlayerPasses", "Kunne ikke spørre %1 etter %2 (%3)."),
                    {name, Latin1ToUtf8(NicksListText(nicks)), unreachable});
    }
    c_.Post({"add", TNoticeKind::Problem, text, false});
}

} // namespace tallvik
