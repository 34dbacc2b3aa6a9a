/*
 * Runs statistics requests as PHP scripts on one engine that every client in the process shares,
 * and turns their output into reply lists. The constructor joins or starts the shared EngineHost
 * and loads the request templates with this client's address put in. Each submit checks the
 * engine, takes a ticket and queues a task on the engine's thread. CancelPending marks every
 * ticket issued so far, and Execute tests that mark before a script starts and while its fetch
 * runs. The replies come back as futures, and FillPlayer and SearchResult parse them into replies_
 * on the caller's thread.
 */
#include "service/TPHPData.h"

#include "model/Latin1.h"
#include "model/TallvikError.h"
#include "model/Translate.h"
#include "platform/TWorkerThread.h"
#include "resources/ResourceCatalogue.h"
#include "service/Endpoints.h"

#include <cstdio>
#include <mutex>

namespace tallvik {

namespace {

// Each request names its template entry and the placeholder its argument replaces: the search
// takes the nick, the three player requests take the player id.
const TPHPData::Request kSearch{"searchplayer", "NICK_NAME"};
const TPHPData::Request kPlayerData{"playerdata", "PLAYER_PID"};
const TPHPData::Request kPlayerRank{"playerrank", "PLAYER_PID"};
const TPHPData::Request kMap{"map", "PLAYER_PID"};

const char kCancelled[] = "cancelled";

} // namespace

// PHPCODE becomes the template's expression: its value is assigned to $results, and each element
// is echoed in turn between the pre tags.
const char* const TPHPData::kScriptTemplate = "<?php\r\n"
                                              "$results = PHPCODE;\r\n"
                                              "echo(\"<pre>\");\r\n"
                                              "foreach($results as $result) {\r\n"
                                              "echo($result);\r\n"
                                              "}\r\n"
                                              "echo(\"</pre>\");\r\n"
                                              "?>";

TPHPData::Options TPHPData::DefaultOptions() {
    return {TPhpEngine::DefaultOptions(), StatsServiceUrl()};
}

// The engine and the thread it lives on, once for the process while any client is alive.
struct TPHPData::EngineHost {
    platform::TWorkerThread thread;
    std::unique_ptr<TPhpEngine> engine; // created, used and destroyed on thread
    std::string error;

    explicit EngineHost(const TPhpEngine::Options& options) {
        // Invoke hands back the lambda's result, so the constructor waits until the engine exists
        // on the worker thread and its error is known.
        error = thread.Invoke([&] {
            engine = std::make_unique<TPhpEngine>(options);
            return engine->Error();
        });
    }
    ~EngineHost() {
        // The engine is stopped on the thread that started it.
        thread.Invoke([this] { engine.reset(); });
    }

    // The weak pointer keeps the host alive only while some client holds it. The first client
    // after all others are gone starts a new one with its own options. Later clients share that
    // host, and their own engine options take effect only through SetLimits in Execute. The mutex
    // makes two clients created at once get the same host.
    static std::shared_ptr<EngineHost> Shared(const TPhpEngine::Options& options) {
        static std::mutex mutex;
        static std::weak_ptr<EngineHost> current;
        std::lock_guard<std::mutex> lock(mutex);
        std::shared_ptr<EngineHost> host = current.lock();
        if (!host) {
            host = std::make_shared<EngineHost>(options);
            current = host;
        }
        return host;
    }
};

TPHPData::TPHPData(const Options& options)
    : host_(EngineHost::Shared(options.engine)), engineOptions_(options.engine) {
    // Every client of a host that failed to start reports the same error, and CheckEngine then
    // refuses its requests.
    engineError_ = host_->error;
    if (!engineError_.empty()) {
        std::fprintf(stderr, "tallvik: %s\n", engineError_.c_str());
    }
    std::string_view resource =
        resources::ResourceCatalogue::Find("PHPCODE").value_or(std::string_view());
    templates_ = LoadTemplates(resource, options.statsUrl);
    noAddress_ = options.statsUrl.empty(); // a custom network not set up yet
}

TPHPData::~TPHPData() {
    // The queued tasks capture this. Cancelling first makes those not yet started return at once
    // without fetching.
    CancelPending();
    // What this client submitted has ended before the client goes; the engine stays while
    // another client shares it.
    host_->thread.Invoke([] {});
}

TNameValueList TPHPData::LoadTemplates(std::string_view resource, std::string_view statsUrl) {
    TNameValueList templates;
    templates.SetText(resource);
    for (std::string& line : templates.Lines) {
        line = ReplaceFirst(line, "http://STATS_HOST", statsUrl);
    }
    return templates;
}

std::string TPHPData::BuildScript(const TNameValueList& templates, std::string_view entry,
                                  std::string_view placeholder, std::string_view argument) {
    // Encoded, the argument can neither end the script's string nor add a query key.
    std::string value = ReplaceFirst(templates.Value(entry), placeholder, PercentEncode(argument));
    return ReplaceFirst(kScriptTemplate, "PHPCODE", value);
}

// Called on the caller's thread before a ticket is taken, so a client without an engine or an
// address throws at once instead of queueing work.
void TPHPData::CheckEngine() const {
    if (!engineError_.empty()) {
        throw TallvikError(Fill(Tr("TPHPData", "Kan ikke hente statistikk: %1"), {engineError_}));
    }
    if (noAddress_) {
        throw TallvikError(
            Tr("TPHPData", "Kan ikke hente statistikk: nettverket har ingen adresse"));
    }
}

TPHPData::Reply TPHPData::Execute(const Request& request, std::string_view argument,
                                  std::uint64_t ticket) {
    // Tickets rise by one per request. After five requests CancelPending stores 5, so tickets 1 to
    // 5 count as cancelled and ticket 6 runs. The engine asks the same test while a fetch runs.
    auto cancelled = [this, ticket] { return ticket <= cancelledUpTo_.load(); };
    if (cancelled()) {
        return {{}, kCancelled};
    }
    // The engine is shared, so this client's timeouts, size limit and headers are set again before
    // every script: another client may have set its own since.
    host_->engine->SetLimits(engineOptions_);
    TPhpEngine::Result result = host_->engine->Run(
        BuildScript(templates_, request.entry, request.placeholder, argument), cancelled);
    return {std::move(result.output), std::move(result.fetchError)};
}

std::future<TPHPData::Reply> TPHPData::Submit(const Request& request, std::string argument) {
    CheckEngine();
    std::uint64_t ticket = NextTicket();
    // Submit is only called with kSearch, a static, so the reference outlives the task; the
    // argument is moved into it.
    return host_->thread.Submit([this, &request, argument = std::move(argument), ticket] {
        return Execute(request, argument, ticket);
    });
}

void TPHPData::CancelPending() {
    cancelledUpTo_.store(submitted_.load());
}

void TPHPData::SetReply(ResponseKind kind, const Reply& reply) {
    replies_.SetReply(kind, reply.output, reply.transportError);
}

std::future<TPHPData::Reply> TPHPData::SearchPlayerAsync(std::string nick) {
    return Submit(kSearch, std::move(nick));
}

std::string TPHPData::SearchResult(const Reply& reply) {
    SetReply(rkData, reply);
    return replies_.ResponseValue(rkData, "pid");
}

std::vector<std::string> TPHPData::PlayerRequestUrls(const std::string& pid) const {
    std::vector<std::string> urls;
    for (const Request* request : {&kPlayerData, &kPlayerRank, &kMap}) {
        // The template reads @file("<address>"): the address with the id put in.
        std::string script = ReplaceFirst(templates_.Value(request->entry), request->placeholder,
                                          PercentEncode(pid));
        std::size_t open = script.find("file(\"");
        std::size_t close = open == std::string::npos ? open : script.find("\")", open + 6);
        urls.push_back(close == std::string::npos ? std::string()
                                                  : script.substr(open + 6, close - open - 6));
    }
    return urls;
}

std::future<TPHPData::PlayerReplies>
TPHPData::PlayerRepliesFrom(std::string pid, TPhpEngine::PrefetchedReplies replies) {
    CheckEngine();
    std::uint64_t ticket = NextTicket();
    return host_->thread.Submit([this, pid = std::move(pid), replies = std::move(replies), ticket] {
        // The replies live in the task, and the engine reads them through a pointer only while the
        // three scripts run. The pointer is reset afterwards, so later scripts of any client fetch
        // from the network again.
        host_->engine->SetPrefetched(&replies);
        PlayerReplies result = RunPlayerScripts(pid, ticket);
        host_->engine->SetPrefetched(nullptr);
        return result;
    });
}

std::future<TPHPData::PlayerReplies> TPHPData::FetchPlayerReplies(std::string pid) {
    CheckEngine();
    std::uint64_t ticket = NextTicket();
    return host_->thread.Submit(
        [this, pid = std::move(pid), ticket] { return RunPlayerScripts(pid, ticket); });
}

// The order data, rank, map matches PlayerRequestUrls, so prefetched replies line up with the
// fetches the scripts make.
TPHPData::PlayerReplies TPHPData::RunPlayerScripts(const std::string& pid, std::uint64_t ticket) {
    PlayerReplies replies;
    replies.data = Execute(kPlayerData, pid, ticket);
    // A request that failed in transport ends the player's refresh: a silent service then
    // costs one time-out, not three. The other two carry the same reason.
    if (!replies.data.transportError.empty()) {
        replies.rank = replies.map = Reply{{}, replies.data.transportError};
        return replies;
    }
    replies.rank = Execute(kPlayerRank, pid, ticket);
    if (!replies.rank.transportError.empty()) {
        replies.map = Reply{{}, replies.rank.transportError};
        return replies;
    }
    replies.map = Execute(kMap, pid, ticket);
    return replies;
}

void TPHPData::FillPlayer(TdmPlayerData& data, std::string_view pid, const PlayerReplies& replies) {
    // Looked up again by id, since the record may have been removed while the replies were
    // fetched.
    TPlayer* player = data.FindPlayer(pid);
    if (player == nullptr) {
        return;
    }
    SetReply(rkData, replies.data);
    SetReply(rkRank, replies.rank);
    SetReply(rkMap, replies.map);
    replies_.FillPlayer(*player, data);
}

} // namespace tallvik
