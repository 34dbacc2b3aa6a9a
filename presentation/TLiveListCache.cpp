/*
 * Holds one server list and judges a fetch result against it; the window's freshness test and
 * status line read the kept state.
 */
#include "presentation/TLiveListCache.h"

#include "model/Translate.h"
#include "presentation/HistoryFigures.h"

#include <algorithm>

namespace tallvik {

bool TLiveListCache::Take(const std::optional<TLiveList>& list, std::int64_t now) {
    // A complete list always replaces the kept one; a partial list does only when none is kept,
    // and it is then flagged as failed.
    if (list && (list->complete || !Has())) {
        servers_ = list->servers;
        complete_ = list->complete;
        fetched_ = now;
        lastFailed_ = !list->complete;
        return true;
    }
    lastFailed_ = true; // the list kept stays, marked with its age
    return false;
}

bool TLiveListCache::FreshFor(std::int64_t now, int seconds) const {
    // A clock set back (now before fetched_) counts as not fresh.
    return Has() && !lastFailed_ && now >= fetched_ && now - fetched_ < seconds;
}

std::string TLiveListCache::StatusText(std::int64_t now, const TLocale& locale) const {
    if (!Has()) {
        return lastFailed_ ? Tr("TLiveListCache", "Serverlisten kunne ikke hentes.") : "";
    }
    std::string text = Fill(Tr("TLiveListCache", "Hentet %1"), {LocalTimeText(fetched_, locale)});
    // A partial list's note takes the place of the failure note. Example: 450 s after the fetch
    // the age reads 7 minutes; a negative age reads 0.
    if (!complete_) {
        text += ". " + Tr("TLiveListCache", "Bare en del av listen kom.");
    } else if (lastFailed_) {
        long long minutes = std::max<long long>(0, (now - fetched_) / 60);
        text += ". " + Fill(Tr("TLiveListCache",
                               "Den siste hentingen mislyktes; listen er %1 minutter gammel."),
                            {std::to_string(minutes)});
    }
    return text;
}

} // namespace tallvik
