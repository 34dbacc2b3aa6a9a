#pragma once

#include "model/TNameValueList.h"
#include "model/TdmPlayerData.h"
#include "service/TPhpEngine.h"
#include "service/TStatsReplies.h"

#include <string>
#include <string_view>

namespace tallvik {

// The statistics client: every request is a short PHP script, built from a template and run
// by the embedded engine; the script reads the service's reply and echoes it. The replies are
// parsed into key=value lists that the callers read by key.
class TPHPData {
public:
    struct Options {
        TPhpEngine::Options engine;
        std::string statsUrl; // scheme and host of the statistics service
    };
    static Options DefaultOptions();

    explicit TPHPData(const Options& options);
    TPHPData(const TPHPData&) = delete;
    TPHPData& operator=(const TPHPData&) = delete;

    // The player id of the (last) player whose nick matches; empty when none does.
    std::string SearchPlayer(std::string_view nick);
    void LoadPlayerData(std::string_view pid);
    void LoadPlayerRank(std::string_view pid);
    void LoadMapData(std::string_view pid);
    std::string ResponseValue(int kind, std::string_view key) const {
        return replies_.ResponseValue(kind, key);
    }

    // Fetches the player's statistics into its record (three requests); nothing happens for an
    // id that is not in the list. Errors reach the caller.
    void RefreshPlayer(TdmPlayerData& data, std::string_view pid);

    // Why requests cannot run (the engine did not start); empty when all is well.
    const std::string& EngineError() const { return engine_.Error(); }
    const TNameValueList& Templates() const { return templates_; }

    static const char* const kScriptTemplate;
    // The request templates of the resource with the service's address put in.
    static TNameValueList LoadTemplates(std::string_view resource, std::string_view statsUrl);
    // The complete script of one request: the template entry with its placeholder replaced by
    // the percent-encoded argument, put into the script text.
    static std::string BuildScript(const TNameValueList& templates, std::string_view entry,
                                   std::string_view placeholder, std::string_view argument);

private:
    void RunRequest(std::string_view entry, std::string_view placeholder, std::string_view argument,
                    ResponseKind kind);

    TPhpEngine engine_;
    TNameValueList templates_;
    TStatsReplies replies_;
};

} // namespace tallvik
