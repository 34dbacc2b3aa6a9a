#pragma once

#include "model/TLocale.h"
#include "service/THomeSite.h"

#include <memory>
#include <string>

namespace tallvik {

// How the program was started.
struct TStartOptions {
    bool showSaveButton = false; // the first argument was "/btnsave"
    std::string settingsPath;    // where Players.ini lives
    TLocale locale;
    std::shared_ptr<THomeSite> homeSite;
    std::string browserUrl;    // the server-browser site; empty: no online check
    std::string playerSiteUrl; // the external player statistics site
    std::string serverListUrl; // the live server list service; empty: the built-in address
    bool startHidden = false;  // "/tray": the window stays hidden in the tray (at login)
};

} // namespace tallvik
