#pragma once

// The followed players as the grid shows them, as text for the command line: aligned columns,
// CSV or JSON. Output is UTF-8.

#include "model/TdmPlayerData.h"
#include "storage/TSettingsFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallvik {

enum class TReportFormat { Text, Csv, Json };

// "text", "csv" or "json"; nothing for anything else.
std::optional<TReportFormat> ReportFormatOf(std::string_view name);

// One CSV field (RFC 4180): quoted when it holds a comma, a quote or a line break; one a
// spreadsheet would read as a formula (=, +, -, @ first, and not a figure) also gets an
// apostrophe in front.
std::string CsvField(const std::string& text);
// Rows of UTF-8 cells as lines of text, each column as wide as its widest cell (in characters)
// and two spaces apart; no spaces at a line's end.
std::string AlignedText(const std::vector<std::vector<std::string>>& lines);
// A grid column by its header ("SPH", "Kills PR", any letter case) or its number from 1;
// nothing for anything else.
std::optional<int> ReportColumnOf(std::string_view name);

// Control characters in the texts become '?' in text and CSV. Text: the grid's columns aligned,
// each figure followed by "+" or "-" where it moved up or down against the figures stored at the
// last saved exit. CSV (RFC 4180): the grid's texts under its headers. JSON: one object per player
// with every field of the record and its stored figures.
std::string PlayerReport(const TdmPlayerData& data, const TSettingsFile* file,
                         const std::string& mainId, TReportFormat format);

} // namespace tallvik
