#pragma once

#include "service/TNetwork.h"
#include "service/TPHPData.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tallvik {

// One statistics client per network, made when a player of that network is first asked for.
// They share the process's one engine; each sends its network's address and headers.
class TStatsClients {
public:
    struct Options {
        TPhpEngine::Options engine;
        std::string addressOverride; // TALLVIK_STATS_URL: every network's address; empty: their own
        TCustomNetwork custom;
    };
    static Options DefaultOptions();

    explicit TStatsClients(Options options);

    TPHPData& For(std::string_view networkId);
    TNetwork Network(std::string_view networkId) const;
    // The custom network's address and headers changed: its client is made anew.
    void SetCustom(const TCustomNetwork& custom);
    // Stops every request of every client.
    void CancelPending();
    // Why no request can run (the engine did not start); empty when all is well.
    std::string EngineError();

private:
    Options options_;
    std::map<std::string, std::unique_ptr<TPHPData>> clients_;
};

} // namespace tallvik
