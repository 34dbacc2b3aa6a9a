/*
 * Keeps at most one notice per key in arrival order. InOrder ranks notices by kind, newest first
 * within each kind; Shown prefers the notice the user chose; Dismiss and Clear remove notices by
 * key.
 */
#include "presentation/TNoticeBoard.h"

#include "model/Latin1.h"
#include "model/Translate.h"

#include <algorithm>

namespace tallvik {

namespace {

// What waits for the user (a typed nick waiting for its network) comes before the problems.
int Rank(TNoticeKind kind) {
    // Going by this table, Waiting comes first, then Problem, then Info. The fallback value serves
    // out-of-range enum values only.
    switch (kind) {
    case TNoticeKind::Waiting:
        return 0;
    case TNoticeKind::Problem:
        return 1;
    case TNoticeKind::Info:
        return 2;
    }
    return 3;
}

} // namespace

void TNoticeBoard::Post(TNotice notice) {
    // Removing first keeps keys unique and moves a reposted notice to newest. It also ends a
    // choice of that key.
    Clear(notice.key);
    notices_.push_back(std::move(notice));
}

void TNoticeBoard::Clear(const std::string& key) {
    std::erase_if(notices_, [&](const TNotice& n) { return n.key == key; });
    if (key == chosen_) {
        chosen_.clear();
    }
}

std::vector<TNotice> TNoticeBoard::InOrder() const {
    // Reversing before a stable sort keeps newest first within each rank.
    std::vector<TNotice> ordered(notices_.rbegin(), notices_.rend()); // newest first
    std::stable_sort(ordered.begin(), ordered.end(), [](const TNotice& a, const TNotice& b) {
        return Rank(a.kind) < Rank(b.kind);
    });
    return ordered;
}

void TNoticeBoard::Choose(const std::string& key) {
    chosen_ = key;
}

std::optional<TNotice> TNoticeBoard::Shown() const {
    for (const TNotice& notice : notices_) {
        // An empty chosen_ never matches, and a chosen key whose notice is gone falls back to
        // InOrder.
        if (!chosen_.empty() && notice.key == chosen_) {
            return notice;
        }
    }
    std::vector<TNotice> ordered = InOrder();
    return ordered.empty() ? std::nullopt : std::optional<TNotice>(ordered.front());
}

void TNoticeBoard::Dismiss() {
    if (std::optional<TNotice> shown = Shown()) {
        Clear(shown->key);
    }
}

int TNoticeBoard::Behind() const {
    // Example: three notices give 2 behind the one shown.
    return notices_.empty() ? 0 : static_cast<int>(notices_.size()) - 1;
}

std::string FailedPlayersText(const std::vector<std::string>& failures) {
    if (failures.empty()) {
        return {};
    }
    if (failures.size() == 1) {
        return failures.front();
    }
    if (failures.size() == 2) {
        return Fill(Tr("TNoticeBoard", "%1 Det samme gjaldt én spiller til."), {failures.front()});
    }
    // Example: four failures give the first failure's text plus "3".
    return Fill(Tr("TNoticeBoard", "%1 Det samme gjaldt %2 spillere til."),
                {failures.front(), std::to_string(failures.size() - 1)});
}

std::string NicksListText(const std::vector<std::string>& nicks) {
    std::string list;
    for (const std::string& nick : nicks) {
        // The quote marks are single 8-bit bytes, so the list is 8-bit text, not UTF-8.
        list += (list.empty() ? "" : ", ") + std::string("\xAB") + nick + "\xBB";
    }
    return list;
}

std::string NicksNotFoundText(const std::vector<std::string>& nicks, const std::string& network) {
    // The translated template is converted to 8-bit before filling so that it matches the list's
    // encoding. The network is inserted unchanged.
    return Fill(Utf8ToLatin1(Tr("TNoticeBoard", "Fant ingen spiller %1 på %2.")),
                {NicksListText(nicks), network});
}

} // namespace tallvik
