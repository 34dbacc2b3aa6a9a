#pragma once

#include "presentation/TCaptionAnimator.h"
#include "service/THomeSite.h"
#include "service/TServerBrowser.h"

#include <QObject>
#include <QTimer>

#include <string>

namespace tallvik {

struct TWindowContext;

// Who is playing right now and what the home site publishes: the online check of one player,
// Let's play, the version check with its caption and blinking, the news and the download.
class TPresenceActions : public QObject {
    Q_OBJECT
public:
    explicit TPresenceActions(TWindowContext& context);

    // Looks the player up on the server-browser site and shows it; failures are quiet.
    void UpdateOnlineStatus(const std::string& pid);
    // Starts the game: on the selected friend's server when the friend is online, else in the
    // menu; the login is confirmed first.
    void Play();
    // The start-up's version check: the caption, "Last ned" and the news button follow it.
    void CheckVersion();
    void ShowNews();
    // The download form; on OK the installer's address is opened and the window closes.
    void DownloadNewVersion();

    QTimer& AnimTimer() { return animTimer_; }
    TCaptionAnimator& AnimTitle() { return animTitle_; }
    void StopTimers();

private:
    void ApplyVersionStatus(const TVersionStatus& status);

    TWindowContext& c_;
    TServerBrowser browser_;
    QTimer animTimer_;
    TCaptionAnimator animTitle_;
};

} // namespace tallvik
