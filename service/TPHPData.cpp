#include "service/TPHPData.h"

#include "model/Latin1.h"
#include "resources/ResourceCatalogue.h"
#include "service/Endpoints.h"

#include <cstdio>

namespace tallvik {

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

TPHPData::TPHPData(const Options& options) : engine_(options.engine) {
    if (!engine_.Error().empty()) {
        std::fprintf(stderr, "tallvik: %s\n", engine_.Error().c_str());
    }
    std::string_view resource =
        resources::ResourceCatalogue::Find("PHPCODE").value_or(std::string_view());
    templates_ = LoadTemplates(resource, options.statsUrl);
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

void TPHPData::RunRequest(std::string_view entry, std::string_view placeholder,
                          std::string_view argument, ResponseKind kind) {
    std::string output;
    if (engine_.Running()) {
        output = engine_.Run(BuildScript(templates_, entry, placeholder, argument));
    }
    replies_.SetReply(kind, output);
}

std::string TPHPData::SearchPlayer(std::string_view nick) {
    RunRequest("searchplayer", "NICK_NAME", nick, rkData);
    return replies_.ResponseValue(rkData, "pid");
}

void TPHPData::LoadPlayerData(std::string_view pid) {
    RunRequest("playerdata", "PLAYER_PID", pid, rkData);
}

void TPHPData::LoadPlayerRank(std::string_view pid) {
    RunRequest("playerrank", "PLAYER_PID", pid, rkRank);
}

void TPHPData::LoadMapData(std::string_view pid) {
    RunRequest("map", "PLAYER_PID", pid, rkMap);
}

void TPHPData::RefreshPlayer(TdmPlayerData& data, std::string_view pid) {
    TPlayer* player = data.FindPlayer(pid);
    if (player == nullptr) {
        return;
    }
    LoadPlayerData(player->Pid);
    LoadPlayerRank(player->Pid);
    LoadMapData(player->Pid);
    replies_.FillPlayer(*player, data);
}

} // namespace tallvik
