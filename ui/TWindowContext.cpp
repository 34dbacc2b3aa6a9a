/*
 * Helpers that the window's parts reach through one shared context. They cover page fetching with
 * an optional deadline, showing a player's details, per-player network and client lookup, the
 * message bar's notices, per-player fetch errors, moving the login password to and from the
 * desktop's secret store, and saving. Most read or change the session. The two that change notices
 * push the whole notice list to the message bar when one is attached.
 */
#include "ui/TWindowContext.h"

#include "presentation/DetailsView.h"
#include "presentation/HistoryFigures.h"
#include "service/TStatsClients.h"
#include "ui/QtText.h"
#include "ui/TCareerActions.h"
#include "ui/TDesktop.h"
#include "ui/TMessageBar.h"
#include "ui/TPlayerDetails.h"
#include "ui/TPlayerGrid.h"

#include <QCoreApplication>

namespace tallvik {

// Each call measures the time left at that moment. For example, with a deadline 1500 ms away, a
// first page that takes 1000 ms leaves 500 ms for the next.
FetchPage TWindowContext::PageFetcher(std::chrono::steady_clock::time_point deadline) {
    return [this, deadline](const std::string& url) -> std::optional<std::string> {
        long left = 0; // no bound of its own
        if (deadline != std::chrono::steady_clock::time_point::max()) {
            left = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         deadline - std::chrono::steady_clock::now())
                                         .count());
            // Once the deadline has passed, no request is sent at all.
            if (left <= 0) {
                return std::nullopt;
            }
        }
        try {
            platform::THttpClient::Response page = Wait(http.Get(url, left));
            return page.Ok() ? std::optional<std::string>(std::move(page.body)) : std::nullopt;
        } catch (const TRequestAbandoned&) {
            throw;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
}

void TWindowContext::ShowPlayerDetails(const std::string& pid) {
    const TPlayer* player = session.Find(pid);
    // An unknown pid leaves the details unchanged, except when the list has emptied; then the
    // panel is cleared.
    if (player == nullptr) {
        if (session.data != nullptr && session.data->PlayerCount() == 0) {
            details->Clear();
        }
        return;
    }
    shownPid = pid;
    const TSettingsFile* file = session.settingsFile.get();
    // Without a settings file, the stored ratios are an empty text.
    std::string stored = file ? file->ReadStoredVehicleRatios(pid) : std::string();
    DetailsView view = BuildDetailsView(*player, stored, *session.data);
    // The history count is added only while history is on; otherwise view.history stays as
    // BuildDetailsView left it.
    if (session.HistoryOn()) {
        view.history = SnapshotCountText(session.history->SpanOf(pid, session.NetworkOf(*player)),
                                         session.data->Locale());
    }
    details->Show(view);
    if (careers != nullptr) {
        careers->ShowIfCurrent(pid);
    }
}

std::string TWindowContext::NetworkOf(const std::string& pid) const {
    // A player's own network wins. An unknown player, or one with an empty network, falls back to
    // the network in the settings.
    if (const TPlayer* player = session.Find(pid); player != nullptr && !player->Network.empty()) {
        return player->Network;
    }
    return session.settings.Network;
}

TPHPData& TWindowContext::ClientFor(const std::string& pid) {
    return clients.For(NetworkOf(pid));
}

bool TWindowContext::HistoryOrSay() {
    if (session.HistoryOn()) {
        return true;
    }
    // A history object that exists but is off reports its own problem; no history object at all is
    // reported as not ready yet.
    desktop.Inform(window, session.history
                               ? Utf8Text(session.history->Problem())
                               : QCoreApplication::translate("tallvik::TListActions",
                                                             "Historikken er ikke klar ennå."));
    return false;
}

void TWindowContext::Post(TNotice notice) {
    notices.Post(std::move(notice));
    // The notice is stored even without a bar, and appears in the next Show after a bar is
    // attached and a notice is posted or cleared.
    if (messageBar != nullptr) {
        messageBar->Show(notices);
    }
}

void TWindowContext::ClearNotice(const std::string& key) {
    notices.Clear(key);
    if (messageBar != nullptr) {
        messageBar->Show(notices);
    }
}

void TWindowContext::MarkFailed(const std::string& pid, const std::string& reason) {
    if (TPlayer* player = session.Find(pid)) {
        player->FetchError = reason;
    }
}

void TWindowContext::MarkFetched(const std::string& pid) {
    if (TPlayer* player = session.Find(pid)) {
        player->FetchError.clear();
    }
    // The bar's word on failed fetches goes once no player is marked any more.
    for (int i = 0; session.data != nullptr && i < session.data->PlayerCount(); ++i) {
        if (!session.data->PlayerAt(i)->FetchError.empty()) {
            return;
        }
    }
    ClearNotice("refresh");
}

std::string TWindowContext::SecretKey() const {
    // The key includes the settings path, so each settings file has its own entry in the store.
    return "login " + options.settingsPath;
}

void TWindowContext::ReadPassword() {
    TSettings& settings = session.settings;
    // The store is read at most once per successful read, and only when the settings say it holds
    // the password.
    if (!settings.PasswordInStore || passwordRead) {
        return;
    }
    TDesktop::TSecret secret = desktop.ReadSecret(SecretKey());
    // SecretStore records whether the store answered. A failed read leaves passwordRead false, so
    // a later call asks again.
    settings.SecretStore = secret.answered ? 1 : 0;
    if (secret.answered) {
        settings.LoginPassword = secret.value;
        passwordRead = true;
    }
}

void TWindowContext::StorePassword() {
    TSettings& settings = session.settings;
    // Kept in the store and never read in this run: nothing changed it, unless the file still
    // holds the password beside the store's mark (an older version's file): that one moves.
    if (settings.PasswordInStore && !passwordRead && settings.LoginPassword.empty()) {
        return;
    }
    // A password that is neither in the store nor filled in leaves nothing to write.
    if (!settings.PasswordInStore && settings.LoginPassword.empty()) {
        return;
    }
    // The write's result sets SecretStore, PasswordTaken and PasswordInStore alike.
    bool stored = desktop.WriteSecret(SecretKey(), settings.LoginPassword);
    settings.SecretStore = stored ? 1 : 0;
    settings.PasswordTaken = stored;
    // Where no store answers the password stays in Players.ini, as it always was.
    settings.PasswordInStore = stored;
}

void TWindowContext::SaveChanges() {
    // Nothing is written when the user turned saving off or the session is not ready.
    if (!session.saveOnExit || !session.Ready()) {
        return;
    }
    try {
        session.settingsFile->SaveChanges(session.settings);
        ClearNotice("save");
    } catch (const std::exception& e) {
        // A failure becomes a "save" problem notice instead of escaping; a later successful save
        // clears it.
        Post({"save", TNoticeKind::Problem, e.what(), false});
    }
}

void TWindowContext::ReloadGrid() {
    grid->Reload();
    // The callback runs only when one is set, after the grid has reloaded.
    if (onListChanged) {
        onListChanged();
    }
}

} // namespace tallvik
