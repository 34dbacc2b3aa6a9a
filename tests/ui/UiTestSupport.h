#pragma once

// What the window suites share: the service simulator and one statistics client for the whole
// process (the engine is started once per process), and the error reports collected instead of
// shown.

#include "service/TPHPData.h"
#include "tools/simulator/TServiceSimulator.h"
#include "ui/dialogs/ErrorReporting.h"

#include <memory>
#include <vector>

namespace tallvik::test {

struct SimulatedService {
    tools::TServiceSimulator simulator{TALLVIK_SIMULATOR_PLAYERS};
    std::unique_ptr<TPHPData> client;
    std::vector<TErrorReport> reports;

    // Starts both and collects the error reports; false when the simulator cannot listen.
    bool Start(long totalTimeoutMs = 5000) {
        if (simulator.Start() <= 0) {
            return false;
        }
        TPHPData::Options options = TPHPData::DefaultOptions();
        options.statsUrl = simulator.BaseUrl();
        options.engine.connectTimeoutMs = 2000;
        options.engine.totalTimeoutMs = totalTimeoutMs;
        client = std::make_unique<TPHPData>(options);
        SetErrorReportHandler([this](const TErrorReport& report) { reports.push_back(report); });
        return client->EngineError().empty();
    }
    ~SimulatedService() { SetErrorReportHandler({}); }
};

} // namespace tallvik::test
