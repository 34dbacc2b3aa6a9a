/*
 * Fetches player careers from the stats service. Fetch issues an awards request and an unlocks
 * request per player through one parallel fetcher, then reads the replies pairwise into one result
 * per player. Cancel may run on another thread: the mutex guards the pointer to the running
 * fetcher so Cancel can reach it, and a cancel that came before the fetcher existed is applied as
 * soon as the fetcher is registered.
 */
#include "service/TCareerFetch.h"

#include "model/Latin1.h"
#include "model/Translate.h"
#include "platform/TParallelFetcher.h"
#include "service/TCareerReplies.h"

namespace tallvik {

std::string TCareerFetch::AwardsUrl(const TNetwork& network, const std::string& pid) {
    // The pid is percent-encoded so its characters cannot alter the query.
    return network.statsUrl + "/ASP/getawardsinfo.aspx?pid=" + PercentEncode(pid);
}

std::string TCareerFetch::UnlocksUrl(const TNetwork& network, const std::string& pid) {
    return network.statsUrl + "/ASP/getunlocksinfo.aspx?pid=" + PercentEncode(pid);
}

void TCareerFetch::Cancel() {
    std::lock_guard<std::mutex> lock(mutex_);
    cancelled_ = true;
    if (active_ != nullptr) {
        static_cast<platform::TParallelFetcher*>(active_)->Cancel();
    }
}

std::vector<TCareerFetch::Result> TCareerFetch::Fetch(const std::vector<Player>& players,
                                                      std::int64_t now) {
    std::vector<platform::TParallelFetcher::Request> requests;
    for (const Player& player : players) {
        // Requests go in pairs, awards then unlocks, which the reading loop relies on: player i's
        // replies are at 2*i and 2*i+1.
        requests.push_back({AwardsUrl(player.network, player.pid), player.network.headers});
        requests.push_back({UnlocksUrl(player.network, player.pid), player.network.headers});
    }
    platform::TParallelFetcher::Options options;
    options.maxPerHost = maxPerHost_;
    platform::TParallelFetcher fetcher(options);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (cancelled_) {
            fetcher.Cancel();
        }
        active_ = &fetcher;
    }
    std::vector<platform::TParallelFetcher::Result> replies = fetcher.FetchAll(requests);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // active_ is cleared before the local fetcher leaves scope, so a later Cancel does not
        // reach it.
        active_ = nullptr;
    }
    std::vector<Result> results;
    for (std::size_t i = 0; i < players.size(); ++i) {
        Result result{players[i].pid, std::nullopt, {}};
        const auto& awards = replies[2 * i];
        const auto& unlocks = replies[2 * i + 1];
        // A transport error on either request decides the problem, the awards error taking
        // precedence; the replies are read only when both arrived.
        if (!awards.error.empty() || !unlocks.error.empty()) {
            result.problem = !awards.error.empty() ? awards.error : unlocks.error;
        } else {
            TCareerRead read = ReadAwardsReply(awards.body);
            if (read.career) {
                read.problem = ReadUnlocksReply(unlocks.body, *read.career);
            }
            if (read.career && read.problem.empty()) {
                read.career->fetched = now;
                result.career = std::move(read.career);
            } else {
                result.problem = read.problem;
            }
        }
        // Every failure, whether from transport or reading, is wrapped in the same translated
        // message naming the player.
        if (!result.problem.empty()) {
            result.problem = Fill(Tr("TCareerFetch", "Karrieren til spiller %1 kunne ikke "
                                                     "hentes (%2)."),
                                  {Latin1ToUtf8(players[i].pid), result.problem});
        }
        results.push_back(std::move(result));
    }
    return results;
}

} // namespace tallvik
