/*
 * Turns the server table's shown rows into command-line text, CSV or JSON, always in the table's
 * own order as ShownCount and Shown give it. Server names, maps and friend nicknames are Latin-1
 * and are converted to UTF-8 before output. The text writer uses translated headers and the grid's
 * cell texts. CSV and JSON use fixed field names and raw figures instead. ServerReport picks the
 * writer by format and falls back to aligned text.
 */
#include "presentation/ServerReport.h"

#include "model/Latin1.h"
#include "model/Translate.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tallvik {

namespace {

// Joins the row's friend nicknames, each converted to UTF-8, with the separator between them. No
// friends gives an empty string, and {"a", "b"} with ", " gives "a, b".
std::string Friends(const TServerRow& row, const char* separator) {
    std::string list;
    for (const std::string& nick : row.friends) {
        list += (list.empty() ? "" : separator) + Latin1ToUtf8(nick);
    }
    return list;
}

// The first line is the translated header row, followed by one line per shown server. A
// favourite's name gets "* " in front before conversion. The password column holds the translated
// "ja" or stays empty. Every free-text cell goes through PrintableUtf8Field.
std::string Text(const TServerTable& table) {
    std::vector<std::vector<std::string>> lines = {
        {Tr("ServerReport", "Navn"), Tr("ServerReport", "Spillere"), Tr("ServerReport", "Kart"),
         Tr("ServerReport", "Spillmodus"), Tr("ServerReport", "Passord"),
         Tr("ServerReport", "Adresse"), Tr("ServerReport", "Venner")}};
    for (int i = 0; i < table.ShownCount(); ++i) {
        const TServerRow& row = table.Shown(i);
        lines.push_back(
            {PrintableUtf8Field(Latin1ToUtf8((row.favourite ? "* " : "") + row.server->name)),
             TServerTable::CellText(row, scPlayers),
             PrintableUtf8Field(Latin1ToUtf8(row.server->map)),
             PrintableUtf8Field(Latin1ToUtf8(TServerTable::CellText(row, scMode))),
             row.server->password ? Tr("ServerReport", "ja") : "", PrintableUtf8Field(row.address),
             PrintableUtf8Field(Friends(row, ", "))});
    }
    return AlignedText(lines);
}

// The header is a fixed English line, and each line ends in CRLF as RFC 4180 asks. The password is
// written as 1 or 0 and the mode by GameModeName.
std::string Csv(const TServerTable& table) {
    std::string out = "name,players,maxPlayers,map,mode,password,address,friends\r\n";
    for (int i = 0; i < table.ShownCount(); ++i) {
        const TServerRow& row = table.Shown(i);
        const TLiveServer& s = *row.server;
        std::vector<std::string> fields = {Latin1ToUtf8(s.name),
                                           std::to_string(s.playerCount),
                                           std::to_string(s.maxPlayers),
                                           Latin1ToUtf8(s.map),
                                           Latin1ToUtf8(GameModeName(s.mode)),
                                           s.password ? "1" : "0",
                                           row.address,
                                           Friends(row, "; ")};
        std::string line;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            // Control characters are replaced before CsvField decides on quoting, so the quoting
            // sees the text exactly as it will be written.
            line += (f ? "," : "") + CsvField(PrintableUtf8(fields[f]));
        }
        out += line + "\r\n";
    }
    return out;
}

// Players, maxPlayers and mode are written as raw numbers here (mode is not a name), password and
// favourite as booleans, and friends as an array.
std::string Json(const TServerTable& table) {
    using nlohmann::json;
    json servers = json::array();
    for (int i = 0; i < table.ShownCount(); ++i) {
        const TServerRow& row = table.Shown(i);
        const TLiveServer& s = *row.server;
        json friends = json::array();
        for (const std::string& nick : row.friends) {
            friends.push_back(Latin1ToUtf8(nick));
        }
        servers.push_back({{"name", Latin1ToUtf8(s.name)},
                           {"players", s.playerCount},
                           {"maxPlayers", s.maxPlayers},
                           {"map", Latin1ToUtf8(s.map)},
                           {"mode", s.mode},
                           {"password", s.password},
                           {"address", row.address},
                           {"favourite", row.favourite},
                           {"friends", friends}});
    }
    // Indents by two and leaves non-ASCII as UTF-8. The replace handler writes invalid UTF-8 bytes
    // as U+FFFD instead of throwing.
    return servers.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

} // namespace

// Any format that is neither Csv nor Json falls through to the aligned text.
std::string ServerReport(const TServerTable& table, TReportFormat format) {
    switch (format) {
    case TReportFormat::Csv:
        return Csv(table);
    case TReportFormat::Json:
        return Json(table);
    case TReportFormat::Text:
        break;
    }
    return Text(table);
}

} // namespace tallvik
