#pragma once

#include "pictures/TAnimatedCursor.h"
#include "platform/THttpClient.h"
#include "presentation/TLiveListCache.h"
#include "presentation/TNoticeBoard.h"
#include "presentation/TSession.h"
#include "presentation/TStartOptions.h"
#include "service/FetchPage.h"
#include "ui/TRequestWaiter.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>

namespace tallvik {

class TDesktop;
class TPHPData;
class TPlayerPrefetch;
class TStatsClients;
class TPlayerDetails;
class TPlayerGrid;
class TProgressBar;
class TToolStrip;
class TMessageBar;
class TCareerActions;

// What the main window's parts share: the services, the desktop, what the window holds for the
// run, and the widgets the actions update. The window builds it and its parts.
struct TWindowContext {
    TWindowContext(QWidget* window, TStatsClients& clients, TDesktop& desktop,
                   TStartOptions options)
        : window(window), clients(clients), desktop(desktop), options(std::move(options)) {}

    QWidget* window;
    TStatsClients& clients; // one statistics client per network
    TDesktop& desktop;
    TStartOptions options;
    platform::THttpClient http;
    TSession session;
    std::unique_ptr<TAnimatedCursor> cursor;
    TPlayerGrid* grid = nullptr;
    TPlayerDetails* details = nullptr;
    TProgressBar* progress = nullptr;
    TToolStrip* strip = nullptr;
    TMessageBar* messageBar = nullptr;
    // The live server list as last fetched, by the online check or the server window.
    TLiveListCache live;
    // The careers: fetched outside the passes, shown in the details' career tab.
    TCareerActions* careers = nullptr;
    // What the message bar says: failures of the world and what the program waits for.
    TNoticeBoard notices;
    // The concurrent fetch under way, if any: closing the window stops it.
    TPlayerPrefetch* prefetch = nullptr;
    // The window was closed while a request ran: the request is cancelled, the action ends.
    bool closeWaiting = false;

    // Waits for a request off the window's thread; a close meanwhile abandons the action
    // (TRequestAbandoned) and closes the window once the wait is over.
    template <typename T> T Wait(std::future<T> request) {
        T result = TRequestWaiter::Wait(std::move(request));
        if (closeWaiting) {
            QTimer::singleShot(0, window, &QWidget::close);
            throw TRequestAbandoned();
        }
        return result;
    }
    // Pages through the window's HTTP client, waited for as above; a failed fetch is nothing.
    // With a deadline, no page takes longer than what is left of it.
    FetchPage PageFetcher(std::chrono::steady_clock::time_point deadline =
                              std::chrono::steady_clock::time_point::max());
    // Fills the details panel for the player with that id; nothing for an unknown id.
    void ShowPlayerDetails(const std::string& pid);
    // The history is on; else why not is said to the user (the windows that read it).
    bool HistoryOrSay();
    std::string shownPid; // the player the details panel shows
    // The message bar: a notice put up (in place of one with its key), or taken down.
    void Post(TNotice notice);
    void ClearNotice(const std::string& key);
    // A player whose fetch failed in the world: its row is marked with the reason; and one
    // that went through loses its mark (and the bar its word on failures, once none is left).
    void MarkFailed(const std::string& pid, const std::string& reason);
    void MarkFetched(const std::string& pid);
    void ReloadGrid();
    // What the user just changed (a player added, deleted or made the main one, a star, the
    // setup, the greeting's answer) reaches Players.ini at once, so a logout loses nothing. Not
    // when the file was never read, nor when the user chose not to save this run; a failure is
    // said in the bar, the old file left whole.
    void SaveChanges();
    // The game login's password, read from the desktop's secret store when it is kept there
    // and not read yet in this run (Let's play needs it).
    void ReadPassword();
    // At the exit save: the password into the secret store (moving one Players.ini kept), or,
    // where no store answers, into Players.ini as before.
    void StorePassword();
    std::string SecretKey() const;
    bool passwordRead = false;
    // Told after every reload of the grid (the tray follows the list).
    std::function<void()> onListChanged;
    // The network a player's id belongs to, and the statistics client of that network.
    std::string NetworkOf(const std::string& pid) const;
    TPHPData& ClientFor(const std::string& pid);
};

} // namespace tallvik
