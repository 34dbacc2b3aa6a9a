/*
 * Writes the player list as a report in text, CSV or JSON. JSON takes each player's fields and
 * stored stats straight from the data. Text and CSV first build the grid's cells through
 * PlayerCell: one header row plus one row per player. They then either quote the cells as CSV
 * fields or pad them into aligned columns. Cell text stays 8-bit until the whole output is
 * converted to UTF-8 at the end. AlignedText is a separate column aligner for lines of UTF-8 text.
 */
#include "presentation/PlayerReport.h"

#include "model/Latin1.h"
#include "model/NetworkNames.h"
#include "presentation/GridCells.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace tallvik {

namespace {

// The grid's text of a cell, with the status column's dot as words.
std::string CellText(const TPlayer& player, int column, const CellLook& look) {
    // Column 9 is the status column, which the grid shows as a dot; here it is spelled out in
    // words.
    if (column == 9) {
        return player.OnlineStatus.empty() ? "" : "online: " + player.OnlineStatus;
    }
    return look.text;
}

// A figure as the program writes it ("-1.5", "19.85 %", "1,30"): no formula, whatever its
// first sign.
bool IsFigure(std::string_view text) {
    // One leading sign is allowed, and one trailing " %".
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    if (text.size() >= 2 && text.substr(text.size() - 2) == " %") {
        text.remove_suffix(2);
    }
    // The rest must be digits, points and commas and must start with a digit. So "-1.5" and "19.85
    // %" are figures, while "-x" and "=1" are not.
    return !text.empty() && text.find_first_not_of("0123456789.,") == std::string_view::npos &&
           text.front() >= '0' && text.front() <= '9';
}

} // namespace

std::string CsvField(const std::string& text) {
    // A field a spreadsheet would take for a formula (=, +, -, @, or a tab or line break first)
    // is quoted with an apostrophe before it, as the common advice for CSV files says; the
    // program's own figures stay numbers.
    bool formula = !text.empty() &&
                   std::string_view("=+-@\t\r\n").find(text.front()) != std::string_view::npos &&
                   !IsFigure(text);
    // A field with no formula start and no comma, quote or line break goes out bare.
    if (!formula && text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    // Inside the quotes each quote is doubled, and a formula field gets an apostrophe after the
    // opening quote. For example, =1 becomes "'=1".
    std::string quoted = formula ? "\"'" : "\"";
    for (char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

std::string AlignedText(const std::vector<std::vector<std::string>>& lines) {
    if (lines.empty()) {
        return {};
    }
    // Widths in characters, not bytes: a UTF-8 continuation byte takes no column.
    auto width = [](const std::string& text) {
        return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
            // Counts every byte that is not of the form 10xxxxxx, so a two-byte "ø" has width 1.
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
    };
    // The first line's column count sets the widths, so no later line may have more columns than
    // the first.
    std::vector<std::size_t> widths(lines[0].size(), 0);
    for (const auto& line : lines) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            widths[c] = std::max(widths[c], width(line[c]));
        }
    }
    std::string out;
    for (const auto& line : lines) {
        std::string text;
        for (std::size_t c = 0; c < line.size(); ++c) {
            bool last = c + 1 == line.size();
            text += line[c];
            if (!last) {
                // Each cell except the last is padded to its column's width plus two spaces.
                // Trailing spaces are then cut from the line.
                text += std::string(widths[c] - width(line[c]) + 2, ' ');
            }
        }
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        out += text + "\n";
    }
    return out;
}

std::optional<TReportFormat> ReportFormatOf(std::string_view name) {
    // Names match exactly and only in lower case.
    if (name == "text") {
        return TReportFormat::Text;
    }
    if (name == "csv") {
        return TReportFormat::Csv;
    }
    if (name == "json") {
        return TReportFormat::Json;
    }
    return std::nullopt;
}

std::optional<int> ReportColumnOf(std::string_view name) {
    // A column can be named by its header in any letter case, or by its number counted from 1.
    for (int column = 0; column < kGridColumns; ++column) {
        if (EqualsNoCase(name, GridHeader(column))) {
            return column;
        }
    }
    int number = 0;
    for (char c : name) {
        // Parsing stops once the number passes kGridColumns, so long digit runs cannot overflow.
        // An empty name gives 0 and so no column, while "1" gives column 0.
        if (c < '0' || c > '9' || number > kGridColumns) {
            return std::nullopt;
        }
        number = number * 10 + (c - '0');
    }
    return number >= 1 && number <= kGridColumns ? std::optional<int>(number - 1) : std::nullopt;
}

std::string PlayerReport(const TdmPlayerData& data, const TSettingsFile* file,
                         const std::string& mainId, TReportFormat format) {
    auto stored = [&](const TPlayer& p) {
        // Without a settings file, every player's stored stats are default-constructed.
        return file ? file->ReadStoredStats(p.Pid) : TStoredStats{};
    };
    if (format == TReportFormat::Json) {
        nlohmann::json players = nlohmann::json::array();
        for (int i = 0; i < data.PlayerCount(); ++i) {
            const TPlayer& p = *data.PlayerAt(i);
            TStoredStats s = stored(p);
            // The data's text is 8-bit, so each string is converted to UTF-8 before it goes into
            // the JSON.
            auto text = [](const std::string& latin1) { return Latin1ToUtf8(latin1); };
            nlohmann::json list = nlohmann::json::array();
            for (const std::string& row : p.Vehicles) {
                list.push_back(text(row));
            }
            nlohmann::json favourites = nlohmann::json::array();
            for (const std::string& row : p.Favourites) {
                favourites.push_back(text(row));
            }
            // "main" is true only for the row whose pid equals mainId.
            players.push_back({{"pid", text(p.Pid)},
                               {"network", text(NormalNetworkName(p.Network))},
                               {"main", p.Pid == mainId},
                               {"loaded", p.Loaded},
                               {"nick", text(p.Nick)},
                               {"rank", text(p.Rank)},
                               {"score", text(p.Score)},
                               {"timePlayed", text(p.TimePlayed)},
                               {"accuracy", text(p.Accuracy)},
                               {"killsPerRound", text(p.KillsPerRound)},
                               {"deathsPerRound", text(p.DeathsPerRound)},
                               {"ratio", text(p.Ratio)},
                               {"kills", text(p.Kills)},
                               {"deaths", text(p.Deaths)},
                               {"scorePerHour", text(p.ScorePerHour)},
                               {"countryCode", text(p.CountryCode)},
                               {"lastBattle", p.LastBattle},
                               {"joined", p.Joined},
                               {"online", text(p.OnlineStatus)},
                               {"serverAddress", text(p.ServerAddress)},
                               {"serverMap", text(p.ServerMap)},
                               {"favourites", favourites},
                               {"vehicles", list},
                               {"stored",
                                {{"accuracy", text(s.Accuracy)},
                                 {"killsPerRound", text(s.KillsPerRound)},
                                 {"deathsPerRound", text(s.DeathsPerRound)},
                                 {"ratio", text(s.Ratio)},
                                 {"scorePerHour", text(s.SPM)}}}});
        }
        // The JSON is indented by two spaces and ends with a newline.
        return players.dump(2) + "\n";
    }
    // The grid's cells, row by row.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header;
    for (int column = 0; column < kGridColumns; ++column) {
        header.push_back(GridHeader(column));
    }
    rows.push_back(header);
    for (int i = 0; i < data.PlayerCount(); ++i) {
        const TPlayer& p = *data.PlayerAt(i);
        TStoredStats s = stored(p);
        std::vector<std::string> row;
        for (int column = 0; column < kGridColumns; ++column) {
            // PlayerCell gives the same text and trend mark that the grid shows for this cell.
            CellLook look = PlayerCell(p, column, false, mainId, s, data);
            // Text from the service reaches a terminal or a spreadsheet: no control character
            // of a nick may act there.
            std::string cell = PrintableLatin1(CellText(p, column, look));
            // In text format a trend is shown as a trailing " +" or " -". CSV gets the bare value,
            // so figures stay numbers.
            if (format == TReportFormat::Text && look.mark != TrendMark::None) {
                cell += look.mark == TrendMark::Up ? " +" : " -";
            }
            // Trimming comes after the mark is added, so the grid text's own padding does not
            // reach the report.
            row.push_back(std::string(Trim(cell)));
        }
        rows.push_back(row);
    }
    std::string out;
    if (format == TReportFormat::Csv) {
        for (const auto& row : rows) {
            for (std::size_t c = 0; c < row.size(); ++c) {
                // CSV rows end in CRLF, and the output is converted to UTF-8 only after quoting.
                out += (c ? "," : "") + CsvField(row[c]);
            }
            out += "\r\n";
        }
        return Latin1ToUtf8(out);
    }
    std::vector<std::size_t> widths(kGridColumns, 0);
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], row[c].size()); // one byte is one letter
        }
    }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Names and ranks to the left, figures to the right, as in the grid.
            bool left = c <= 1 || c == 9;
            std::string pad(widths[c] - row[c].size(), ' ');
            // Two spaces separate the columns. Padding on a left-aligned last column becomes
            // trailing space, which is cut below.
            line += (c ? "  " : "") + (left ? row[c] + pad : pad + row[c]);
        }
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        out += line + "\n";
    }
    return Latin1ToUtf8(out);
}

} // namespace tallvik
