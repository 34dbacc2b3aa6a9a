/*
 * Keeps the players' online status and the live server list up to date and starts the game from
 * them. Status comes from one of two sources: the live server list, or one search page per player
 * on the server-browser site. Checks run either on the window's thread through the context's page
 * fetcher, or in a TBackgroundJob whose worker lambda only fetches and hands back a closure that
 * does the applying. seen_ records whose status a check really read. New friends and filled
 * favourite servers become desktop notices whose actions return as signals. StartGame is the one
 * path that launches the game.
 */
#include "ui/TPresenceActions.h"

#include "platform/THttpClient.h"

#include "presentation/GameLaunch.h"
#include "presentation/HoverHints.h"
#include "presentation/MapPacks.h"
#include "presentation/OnlineSource.h"
#include "presentation/PlayerActions.h"
#include "presentation/VersionCaptions.h"
#include "service/Endpoints.h"
#include "service/TServerList.h"
#include "service/TStatsClients.h"
#include "ui/QtText.h"
#include "ui/TBackgroundJob.h"
#include "ui/TDesktop.h"
#include "ui/TPlayerGrid.h"
#include "ui/TToolGroup.h"
#include "ui/TToolStrip.h"
#include "ui/TWindowContext.h"
#include <QDateTime>

#include <chrono>
#include <map>
#include <memory>

namespace tallvik {

namespace {

// A page fetched from the background check's own thread, within what is left of its time.
FetchPage BlockingFetch(platform::THttpClient& http, const TBackgroundJob& job,
                        std::chrono::steady_clock::time_point deadline) {
    // http and job are captured by reference, so both must outlive every fetch. Each call
    // recomputes the time left, so all pages of a list share one budget: with a 90 s deadline and
    // a first page that took 30 s, the next Get is given about 60000 ms.
    return [&http, &job, deadline](const std::string& url) -> std::optional<std::string> {
        long left = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          deadline - std::chrono::steady_clock::now())
                                          .count());
        // After a cancel or once the deadline has passed, no request is made and the page counts
        // as missing.
        if (job.Cancelled() || left <= 0) {
            return std::nullopt;
        }
        // Waits for the reply right here, which is why this fetcher is only used inside the
        // background job's worker.
        platform::THttpClient::Response page = http.Get(url, left).get();
        // A reply that is not OK is treated the same as a timeout: no page.
        return page.Ok() ? std::optional<std::string>(std::move(page.body)) : std::nullopt;
    };
}

} // namespace

// background_ has this object as its parent, so it is deleted along with it. Its Finished signal
// is relayed as BackgroundCheckDone.
TPresenceActions::TPresenceActions(TWindowContext& context)
    : QObject(context.window), c_(context), browser_(context.options.browserUrl),
      background_(new TBackgroundJob(this)) {
    setObjectName("presenceActions");
    connect(background_, &TBackgroundJob::Finished, this, &TPresenceActions::BackgroundCheckDone);
    // Each tick writes the animator's next frame of the caption into the window title.
    animTimer_.setInterval(TCaptionAnimator::kTickMs);
    connect(&animTimer_, &QTimer::timeout, this,
            [this] { c_.window->setWindowTitle(Latin1Text(animTitle_.Tick())); });
}

bool TPresenceActions::UsesServerList() const {
    // Both the setting and whether a server-browser URL was configured feed the choice;
    // ChooseOnlineSource decides between them.
    return ChooseOnlineSource(c_.session.settings.OnlineSource, !c_.options.browserUrl.empty()) ==
           TOnlineSource::ServerList;
}

void TPresenceActions::UpdateOnlineStatus(const std::string& pid) {
    if (c_.session.data == nullptr) {
        return;
    }
    // In server-list mode the row is shown only when the list was fetched. In browser mode the
    // player joins seen_ only when the page check succeeds.
    if (UsesServerList()) {
        if (UpdateFromServerList({pid})) {
            c_.ShowPlayerDetails(pid);
        }
        return;
    }
    if (browser_.Check(*c_.session.data, pid, c_.PageFetcher())) {
        seen_.insert(pid);
        c_.ShowPlayerDetails(pid);
    }
}

bool TPresenceActions::UpdateFromServerList(const std::vector<std::string>& pids) {
    // One list and one kCheckSeconds deadline cover every page of the list, however many players
    // are asked about.
    TServerList list(c_.options.serverListUrl.empty() ? ServerListUrl() : c_.options.serverListUrl);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kCheckSeconds);
    std::optional<TLiveList> servers = list.FetchAll(c_.PageFetcher(deadline), deadline);
    // Checked after the fetch, so the result is not applied when the session has no data.
    if (c_.session.data == nullptr) {
        return false;
    }
    // Called on a failed fetch too, so the window's list is marked failed while nobody's status
    // changes.
    ApplyList(servers, pids);
    return servers.has_value();
}

void TPresenceActions::ApplyList(const std::optional<TLiveList>& list,
                                 const std::vector<std::string>& pids) {
    TakeLiveList(list);
    // seen_ is cleared before the result is read. A complete list puts every asked id in it; a
    // partial list puts none.
    seen_.clear();
    if (!list) {
        return; // nothing read: nobody's status changes
    }
    if (list->complete) {
        seen_.insert(pids.begin(), pids.end());
    }
    TLiveIndex index(list->servers);
    for (const std::string& pid : pids) {
        // Ids that no longer match a followed player are skipped.
        if (TPlayer* player = c_.session.Find(pid)) {
            ApplyLiveList(*player, index, list->complete);
        }
    }
}

std::string TPresenceActions::LiveListUrl() const {
    return c_.options.serverListUrl.empty() ? ServerListUrl() : c_.options.serverListUrl;
}

void TPresenceActions::TakeLiveList(const std::optional<TLiveList>& list) {
    // The list is stored with the current time in seconds.
    c_.live.Take(list, QDateTime::currentSecsSinceEpoch());
    // A favourite server that filled up since the list before, when the user asked for it.
    const TSettings& settings = c_.session.settings;
    // favouriteAlerts_ sees every fetched list, whether or not alerts are on; a failed fetch
    // leaves it untouched and yields no alerts.
    std::vector<TFavouriteAlerts::Alert> alerts =
        list ? favouriteAlerts_.Update(list->servers, settings.FavouriteServers,
                                       settings.FavouriteAlert, list->complete)
             : std::vector<TFavouriteAlerts::Alert>{};
    if (settings.Alerts) {
        for (const TFavouriteAlerts::Alert& alert : alerts) {
            TDesktopNotice notice{"Tallvik", Latin1Text(alert.text), {"servers", tr("Vis")}};
            // The address is copied into the callback, so the callback does not depend on alerts.
            QString address = QString::fromStdString(alert.address);
            c_.desktop.Notify(c_.window, notice, [this, address](const QString& key) {
                emit ServerAlertAction(address, key);
            });
        }
    }
    // Emitted after a failed fetch as well.
    emit LiveListChanged();
}

bool TPresenceActions::FetchListInBackground() {
    if (c_.session.data == nullptr || background_->Busy()) {
        return false;
    }
    // In server-list mode the whole player list goes to CheckAllInBackground, so one fetch serves
    // both the statuses and the server window.
    if (UsesServerList()) {
        // The online check's own fetch: the statuses and the window's list from one list.
        return CheckAllInBackground(
            PlayerSections(c_.session.settingsFile->Document(), c_.session.data->Locale()));
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kCheckSeconds);
    platform::THttpClient& http = c_.http;
    const TBackgroundJob& job = *background_;
    // The URL is read here, before the job starts; the worker gets it by value.
    std::string url = LiveListUrl();
    return background_->Start([this, url, deadline, &http, &job] {
        std::optional<TLiveList> list =
            TServerList(url).FetchAll(BlockingFetch(http, job, deadline), deadline);
        // Only the returned closure touches the window context, through TakeLiveList.
        return std::function<void()>([this, list] { TakeLiveList(list); });
    });
}

bool TPresenceActions::CheckingInBackground() const {
    return background_->Busy();
}

void TPresenceActions::StopBackground() {
    // The order matters. The cancel flag stops BlockingFetch before its next page, cancelling
    // pending requests releases a Get that is already waiting, and only then does Stop wait for
    // the thread.
    background_->Cancel();
    c_.http.CancelPending();
    background_->Stop();
}

bool TPresenceActions::CheckAllInBackground(const std::vector<std::string>& pids) {
    if (c_.session.data == nullptr || background_->Busy()) {
        return false;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kCheckSeconds);
    platform::THttpClient& http = c_.http;
    const TBackgroundJob& job = *background_;
    // pids is copied into the closure, so the statuses are applied to the players asked about when
    // the check started.
    if (UsesServerList()) {
        std::string url = LiveListUrl();
        return background_->Start([this, url, pids, deadline, &http, &job] {
            std::optional<TLiveList> list =
                TServerList(url).FetchAll(BlockingFetch(http, job, deadline), deadline);
            return std::function<void()>([this, list, pids] { ApplyList(list, pids); });
        });
    }
    // The server-browser site: each player's page fetched there, read here.
    std::vector<std::pair<std::string, std::string>> searches;
    // Search URLs are built here from the session, so the worker reads nothing but this copied
    // list. A player without a nick, or any player when no browser URL is set, gets no page and so
    // never reaches seen_.
    for (const std::string& pid : pids) {
        const TPlayer* player = c_.session.Find(pid);
        if (player != nullptr && !player->Nick.empty() && !browser_.Url().empty()) {
            searches.emplace_back(pid, browser_.SearchUrl(player->Nick));
        }
    }
    return background_->Start([this, searches, deadline, &http, &job] {
        // Held by a shared pointer, so copying the returned std::function does not copy every
        // page.
        auto pages = std::make_shared<std::map<std::string, std::optional<std::string>>>();
        FetchPage fetch = BlockingFetch(http, job, deadline);
        for (const auto& [pid, url] : searches) {
            (*pages)[pid] = fetch(url);
        }
        return std::function<void()>([this, pages] {
            // The closure starts seen_ afresh and adds only the players whose fetched page the
            // browser check accepts.
            seen_.clear();
            for (const auto& [pid, page] : *pages) {
                // The check is given a fetcher that returns the page already fetched, whatever URL
                // it asks for. The data is tested per player because the closure runs after the
                // fetching.
                if (c_.session.data != nullptr &&
                    browser_.Check(*c_.session.data, pid,
                                   [&page = page](const std::string&) { return page; })) {
                    seen_.insert(pid);
                }
            }
        });
    });
}

void TPresenceActions::AlertFriends() {
    const TSession& s = c_.session;
    if (s.data == nullptr) {
        return;
    }
    // The check runs whether or not alerts are on, so turning them on does not announce
    // everyone already playing.
    auto alerts = alerts_.Update(*s.data, s.settings.MainID, TFriendAlerts::Clock::now());
    if (!s.settings.Alerts) {
        return;
    }
    for (const TFriendAlerts::Alert& alert : alerts) {
        // Which network the friend plays on, and what the user can do from the notice.
        QString title = QString("Tallvik (%1)")
                            .arg(Latin1Text(c_.clients.Network(c_.NetworkOf(alert.pid)).name));
        TDesktopNotice notice{
            title, Latin1Text(alert.text), {"join", tr("Bli med"), "show", tr("Vis")}};
        QString pid = QString::fromStdString(alert.pid);
        // Only the latest alert per player is kept, so "join" uses the server from the most recent
        // notice.
        lastAlerts_[alert.pid] = alert;
        c_.desktop.Notify(c_.window, notice,
                          [this, pid](const QString& key) { emit AlertAction(pid, key); });
    }
}

void TPresenceActions::Play() {
    TSession& s = c_.session;
    if (s.data == nullptr) {
        return;
    }
    std::string pid = c_.grid->SelectedPid();
    // The selected row only counts when the friend has an online status; otherwise, or with no
    // selection, the game starts in the menu with pack 0.
    TPlayer* friendOnline = pid.empty() ? nullptr : s.data->FindPlayer(pid);
    if (friendOnline != nullptr && !friendOnline->OnlineStatus.empty()) {
        // Joining the friend's server: on a match the record keeps the table's name for the map.
        ServerMap map = ReadServerMap(friendOnline->ServerMap, s.mapPacks);
        // Without a match the record keeps the map text as it was read.
        if (map.matched) {
            friendOnline->ServerMap = map.name;
        }
        StartGame(friendOnline->ServerAddress, map.pack, friendOnline->Nick, {});
        return;
    }
    StartGame({}, 0, {}, {});
}

void TPresenceActions::JoinFromAlert(const std::string& pid) {
    auto alert = lastAlerts_.find(pid);
    if (c_.session.data == nullptr || alert == lastAlerts_.end()) {
        return;
    }
    const TFriendAlerts::Alert& seen = alert->second;
    // The notice may outlive following the player; this check stops a join for someone no longer
    // followed.
    if (c_.session.Find(pid) == nullptr) {
        c_.desktop.Inform(c_.window,
                          tr("Du følger ikke %1 lenger, så Tallvik blir ikke med på serveren.")
                              .arg(Latin1Text(seen.nick.empty() ? pid : seen.nick)));
        return;
    }
    // The address and map come from the stored alert, not from the player's current record.
    ServerMap map = ReadServerMap(seen.map, c_.session.mapPacks);
    StartGame(seen.address, map.pack, seen.nick, {});
}

void TPresenceActions::JoinServer(const TLiveServer& server, QWidget* over) {
    if (c_.session.data == nullptr) {
        return;
    }
    // Asked once the game is found, handed to the game as one argument, never kept.
    TAskPassword ask;
    if (server.password) {
        // The server name is copied into the closure. StartGame calls it only after the game has
        // been found.
        ask = [this, over, name = server.name] { return c_.desktop.AskServerPassword(over, name); };
    }
    ServerMap map = ReadServerMap(server.map, c_.session.mapPacks);
    StartGame(server.Address(), map.pack, server.name, ask, over);
}

void TPresenceActions::StartGame(const std::string& serverAddress, int pack,
                                 const std::string& whose, const TAskPassword& askServerPassword,
                                 QWidget* over) {
    TSession& s = c_.session;
    QWidget* parent = over != nullptr ? over : c_.window;
    platform::TGameInstall game = c_.desktop.FindGame();
    // Without the game nothing is asked: it is said at once rather than after the questions.
    if (!game.found) {
        c_.desktop.Inform(parent, Utf8Text(GameNotFoundMessage(game.whereLooked)));
        return;
    }
    // Runs before the settings' login name and password are copied into login.
    c_.ReadPassword();
    TLoginValues login{s.settings.LoginName, s.settings.LoginPassword, game.exe, 4};
    std::optional<std::string> serverPassword;
    if (!serverAddress.empty() || !whose.empty()) {
        // The server's pack is written before the checks below, so the expansion check reads it.
        // It stays written even when a later check or dialog stops the start.
        s.settings.GamePack = pack;
        // A list or a page can name anything as the address; only a host and a port reach the
        // game.
        if (!IsJoinableServerAddress(serverAddress)) {
            c_.desktop.Inform(parent, Latin1Text(CannotJoinMessage(whose)));
            return;
        }
        // Without the game it is the game that is missing, not its expansion (said below).
        if (s.settings.GamePack == gpSF && !game.expansion) {
            c_.desktop.Inform(parent, Latin1Text(SpecialForcesMissingMessage()));
            return;
        }
        if (askServerPassword) {
            serverPassword = askServerPassword();
            // Cancelling the password dialog ends everything before the login dialog is shown.
            if (!serverPassword) {
                return;
            }
        }
        if (!c_.desktop.AskLogin(parent, login)) {
            return;
        }
        s.settings.LoginName = login.userName;
        s.settings.LoginPassword = login.password;
    } else {
        // A menu start lets the login dialog choose the pack. Without the expansion the dialog is
        // offered 4, and a 4 chosen there is stored as GamePack 0.
        login.packChoice = game.expansion ? s.settings.GamePack : 4;
        if (!c_.desktop.AskLogin(parent, login)) {
            return;
        }
        s.settings.LoginName = login.userName;
        s.settings.LoginPassword = login.password;
        s.settings.GamePack = login.packChoice == 4 ? 0 : login.packChoice;
    }
    if (!c_.desktop.StartGame(game,
                              GameArguments(s.settings.GamePack, login.userName, login.password,
                                            serverAddress, serverPassword.value_or("")))) {
        c_.desktop.Inform(parent,
                          tr("Battlefield 2 kunne ikke startes (%1).").arg(Utf8Text(game.exe)));
    }
}

void TPresenceActions::CheckVersion() {
    TdmPlayerData* data = c_.session.data.get();
    // The home-site page is matched by the data's MatchAppVersion, and the result sets the caption
    // and the "Last ned" group.
    ApplyVersionStatus(c_.options.homeSite->CheckVersion(
        c_.PageFetcher(), [data](std::string_view page) { return data->MatchAppVersion(page); }));
}

void TPresenceActions::ApplyVersionStatus(const TVersionStatus& status) {
    TSession& s = c_.session;
    s.ownVersion = status.ownVersion;
    TToolGroup* lastNed = c_.strip->ToolGroup("Last ned");
    if (status.upToDate) {
        c_.window->setWindowTitle(Latin1Text(UpToDateCaption(s.ownVersion)));
        lastNed->hide();
        // An empty StoredVersion starts no news timer; only a stored version that differs from the
        // running one does.
        if (!s.settings.StoredVersion.empty() && s.settings.StoredVersion != s.ownVersion) {
            c_.strip->TimerNyheter().start(); // the first run of a new version: its news wait
        }
    } else {
        std::string caption = NewerVersionCaption(s.ownVersion, status.latestVersion);
        c_.window->setWindowTitle(Latin1Text(caption));
        lastNed->show();
        c_.strip->TimerLastNed().start();
        // When a newer version exists, the caption animates until StopTimers is called.
        animTitle_.SetText(caption);
        animTimer_.start();
    }
}

void TPresenceActions::ShowNews() {
    // Blinking stops even when there is no data or no news to show.
    c_.strip->StopNewsBlinking();
    TdmPlayerData* data = c_.session.data.get();
    if (data == nullptr) {
        return;
    }
    std::optional<std::string> news = c_.options.homeSite->ReadNews(
        c_.PageFetcher(), [data](std::string_view text) { return data->MatchNews(text); });
    if (news) {
        c_.desktop.ShowNews(c_.window, *news);
    }
}

void TPresenceActions::DownloadNewVersion() {
    if (!c_.desktop.AskDownload(c_.window)) {
        return;
    }
    c_.desktop.OpenAddress(c_.options.homeSite->InstallerUrl());
    // The normal way out, with the exit save.
    QTimer::singleShot(0, c_.window, &QWidget::close);
}

void TPresenceActions::StopTimers() {
    animTimer_.stop();
}

} // namespace tallvik
