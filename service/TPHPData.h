#pragma once

#include "model/TNameValueList.h"
#include "model/TdmPlayerData.h"
#include "service/TPhpEngine.h"
#include "service/TStatsReplies.h"

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tallvik {

// The statistics client: every request is a short PHP script, built from a template and run
// by the embedded engine; the script reads the service's reply and echoes it. The replies are
// parsed into key=value lists that the callers read by key.
//
// The engine belongs to the process once and lives on a thread of its own; every client alive
// at the same time shares it, each with its own address and limits. A refresh comes in two halves:
// the three replies are fetched there (no player record is touched), and the record is filled on
// the caller's thread after it is found again by id.
class TPHPData {
public:
    struct Options {
        TPhpEngine::Options engine;
        std::string statsUrl; // scheme and host of the statistics service
    };
    static Options DefaultOptions();

    // What one request brought back: the script's output, and why its fetch failed.
    struct Reply {
        std::string output;
        std::string transportError; // "" when the fetch went through
    };
    struct PlayerReplies {
        Reply data, rank, map;
    };

    explicit TPHPData(const Options& options);
    ~TPHPData();
    TPHPData(const TPHPData&) = delete;
    TPHPData& operator=(const TPHPData&) = delete;

    std::string ResponseValue(int kind, std::string_view key) const {
        return replies_.ResponseValue(kind, key);
    }

    // The first half of a refresh, run on the engine's thread: the three replies, in order.
    std::future<PlayerReplies> FetchPlayerReplies(std::string pid);
    // The second half, on the caller's thread: the record found again by id is filled; nothing
    // happens when it is gone meanwhile.
    void FillPlayer(TdmPlayerData& data, std::string_view pid, const PlayerReplies& replies);
    // The addresses a player's refresh reads, in its order (data, rank, map), and the headers
    // its network wants: what a concurrent fetch gets beforehand.
    std::vector<std::string> PlayerRequestUrls(const std::string& pid) const;
    const std::vector<std::string>& Headers() const { return engineOptions_.headers; }
    // The first half of a refresh from replies fetched beforehand: the same three scripts run
    // in the same order, reading those replies instead of the network.
    std::future<PlayerReplies> PlayerRepliesFrom(std::string pid,
                                                 TPhpEngine::PrefetchedReplies replies);

    // A player search run on the engine's thread; SearchResult reads the player id of the
    // (last) player whose nick matches, empty when none does.
    std::future<Reply> SearchPlayerAsync(std::string nick);
    std::string SearchResult(const Reply& reply);

    // Stops every request submitted so far: a running fetch ends at once as a failed one, and
    // one still waiting does not start. Later requests run as usual.
    void CancelPending();

    // Why requests cannot run (the engine did not start); empty when all is well.
    const std::string& EngineError() const { return engineError_; }
    const TNameValueList& Templates() const { return templates_; }

    static const char* const kScriptTemplate;
    // The request templates of the resource with the service's address put in.
    static TNameValueList LoadTemplates(std::string_view resource, std::string_view statsUrl);
    // The complete script of one request: the template entry with its placeholder replaced by
    // the percent-encoded argument, put into the script text.
    static std::string BuildScript(const TNameValueList& templates, std::string_view entry,
                                   std::string_view placeholder, std::string_view argument);

    // One kind of request: its template entry and the placeholder of its argument.
    struct Request {
        const char* entry;
        const char* placeholder;
    };

private:
    // Runs on the engine's thread.
    Reply Execute(const Request& request, std::string_view argument, std::uint64_t ticket);
    PlayerReplies RunPlayerScripts(const std::string& pid, std::uint64_t ticket);
    std::future<Reply> Submit(const Request& request, std::string argument);
    std::uint64_t NextTicket() { return ++submitted_; }
    void CheckEngine() const;
    void SetReply(ResponseKind kind, const Reply& reply);

    struct EngineHost;
    std::shared_ptr<EngineHost> host_;
    TPhpEngine::Options engineOptions_;
    std::string engineError_;
    bool noAddress_ = false;
    TNameValueList templates_;
    TStatsReplies replies_;
    std::atomic<std::uint64_t> submitted_{0};
    std::atomic<std::uint64_t> cancelledUpTo_{0};
};

} // namespace tallvik
