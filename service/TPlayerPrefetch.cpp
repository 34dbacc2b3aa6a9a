/*
 * Gathers each player's three addresses from its client, fetches them all in one parallel batch,
 * and regroups the results by player id for TPHPData::PlayerRepliesFrom.
 */
#include "service/TPlayerPrefetch.h"

#include "service/TPhpEngine.h"

namespace tallvik {

TPlayerPrefetch::TPlayerPrefetch(long maxPerHost) {
    platform::TParallelFetcher::Options options;
    // At least one request per host, even for zero or a negative value.
    options.maxPerHost = std::max(1L, maxPerHost);
    TPhpEngine::Options engine = TPhpEngine::DefaultOptions();
    options.maxBytes = engine.maxReplyBytes;
    fetcher_ = std::make_unique<platform::TParallelFetcher>(options);
}

void TPlayerPrefetch::Fetch(const std::vector<Player>& players) {
    std::vector<platform::TParallelFetcher::Request> requests;
    std::vector<std::vector<std::string>> urls;
    for (const Player& player : players) {
        urls.push_back(player.client->PlayerRequestUrls(player.pid));
        for (const std::string& url : urls.back()) {
            requests.push_back({url, player.client->Headers()});
        }
    }
    std::vector<platform::TParallelFetcher::Result> results = fetcher_->FetchAll(requests);
    replies_.clear();
    // Results are read in the order the requests were added: each player's addresses in turn, as
    // urls[p] holds them.
    std::size_t next = 0;
    for (std::size_t p = 0; p < players.size(); ++p) {
        TPhpEngine::PrefetchedReplies replies;
        for (const std::string& url : urls[p]) {
            const platform::TParallelFetcher::Result& result = results[next++];
            replies.push_back({url, {result.body, result.error}});
        }
        replies_.emplace_back(players[p].pid, std::move(replies));
    }
}

// The first entry for the id wins; an unknown id gets no replies.
TPhpEngine::PrefetchedReplies TPlayerPrefetch::RepliesOf(const std::string& pid) const {
    for (const auto& [id, replies] : replies_) {
        if (id == pid) {
            return replies;
        }
    }
    return {};
}

} // namespace tallvik
