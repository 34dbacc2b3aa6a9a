/*
 * Keeps one statistics client per network, which For makes on first use from the engine options
 * and the network's address and headers. SetCustom drops the custom client so that the next For
 * makes it anew, and CancelPending and EngineError reach through to the clients.
 */
#include "service/TStatsClients.h"

#include "service/Endpoints.h"

namespace tallvik {

TStatsClients::Options TStatsClients::DefaultOptions() {
    return {TPhpEngine::DefaultOptions(), StatsUrlOverride(), {}};
}

TStatsClients::TStatsClients(Options options) : options_(std::move(options)) {}

TNetwork TStatsClients::Network(std::string_view networkId) const {
    return NetworkById(networkId, options_.custom, options_.addressOverride);
}

TPHPData& TStatsClients::For(std::string_view networkId) {
    TNetwork network = Network(networkId);
    // Keyed by the resolved network's id; operator[] leaves an empty slot, which the lines below
    // fill.
    std::unique_ptr<TPHPData>& client = clients_[network.id];
    if (!client) {
        TPHPData::Options options{options_.engine, network.statsUrl};
        options.engine.headers = network.headers;
        client = std::make_unique<TPHPData>(options);
    }
    return *client;
}

void TStatsClients::SetCustom(const TCustomNetwork& custom) {
    options_.custom = custom;
    clients_.erase("custom");
}

void TStatsClients::CancelPending() {
    for (auto& [id, client] : clients_) {
        client->CancelPending();
    }
}

std::string TStatsClients::EngineError() {
    return For(kDefaultNetwork).EngineError();
}

} // namespace tallvik
