#pragma once

// What the window's message bar says: the failures of the world (no network, the service's
// error, a player it does not know, a file that cannot be used) and what the program waits
// for, each under a key of its own so a later word on the same thing replaces the earlier one.
// The bar shows one at a time, problems before waiting before information, the newest first.
// Without Qt.

#include <optional>
#include <string>
#include <vector>

namespace tallvik {

enum class TNoticeKind { Problem, Waiting, Info };

struct TNotice {
    std::string key; // what it is about: "refresh", "history", "settings", "add", "welcome"…
    TNoticeKind kind = TNoticeKind::Problem;
    std::string text;   // UTF-8, shown as plain text
    bool retry = false; // the bar offers "Prøv igjen"
};

class TNoticeBoard {
public:
    // Puts the notice up, in place of one with the same key.
    void Post(TNotice notice);
    // Takes the notice of that key down (it was mended: the retry went through).
    void Clear(const std::string& key);
    // The user closed the bar: the notice shown goes; the next one, if any, shows.
    void Dismiss();
    // The notice the bar shows; nothing when the bar is hidden: the one the user chose from
    // the list, else the first of InOrder.
    std::optional<TNotice> Shown() const;
    // How many more wait behind the one shown.
    int Behind() const;
    // Every notice, what waits for the user first, then the problems, then the rest; the
    // newest first within each.
    std::vector<TNotice> InOrder() const;
    // The user chose this one from the bar's list: it is shown until it goes.
    void Choose(const std::string& key);

private:
    std::vector<TNotice> notices_; // oldest first
    std::string chosen_;
};

// What a pass says of the players it could not fetch: the first failure's own text (the
// Part's, with the transport's or the service's reason), and how many more failed.
std::string FailedPlayersText(const std::vector<std::string>& failures);

// The add dialog's nicks that no player answered to, on that network: "Fant ingen spiller
// «NoSuchPlayer» på PlayBF2." (several: "«A», «B»"). 8-bit text.
std::string NicksNotFoundText(const std::vector<std::string>& nicks, const std::string& network);
// The nicks as that text lists them: «A», «B». 8-bit text.
std::string NicksListText(const std::vector<std::string>& nicks);

} // namespace tallvik
