#pragma once

// What each cell of the player grid shows, decided without Qt: the grid only paints it.

#include "model/TLocale.h"
#include "model/TPlayer.h"
#include "model/TdmPlayerData.h"
#include "storage/TSettingsFile.h"

#include <string>

namespace tallvik {

constexpr int kGridColumns = 11;
// Initial column widths in pixels.
constexpr int kGridColumnWidths[kGridColumns] = {126, 123, 77, 86, 92, 150, 94, 95, 73, 42, 65};
constexpr int kGridRowHeight = 20;

enum class TrendMark { None, Up, Down };
enum class CellAlign { Left, Right, Centre };
// The colour of a row's text; a selected row has its own background and window-text colour.
enum class CellColour { WindowText, Blue, Grey };
enum class CellDot { None, Online, Offline };

struct CellLook {
    std::string text; // 8-bit text
    CellAlign align = CellAlign::Left;
    bool italic = false;
    CellColour colour = CellColour::WindowText;
    TrendMark mark = TrendMark::None;
    CellDot dot = CellDot::None;
};

const char* GridHeader(int column);

// A figure against the value stored at the last exit: none when the figure is 0 or equal, and
// none when there is no earlier figure (nothing stored) or no figure yet. Both "." and the
// locale's separator are read as the decimal point.
TrendMark TrendOf(std::string_view current, std::string_view stored, bool lowerIsBetter,
                  const TLocale& locale);

// What a cell shows of a figure not known yet (never fetched, nothing stored).
inline constexpr const char* kUnknownFigure = "-";

// Whether a figure column (2 Global to 8 Time) has its figure; the others always do.
bool FigureKnown(const TPlayer& player, int column);

// "K / D / R": kills and deaths with thousands separators, then the ratio, each filled on the
// left to six characters; a part not known yet is "-".
std::string KillsDeathsRatioText(std::string_view kills, std::string_view deaths,
                                 std::string_view ratio, const TLocale& locale);

// The look of one player cell. row is the grid row (1 for the first player): odd rows are
// blue, even rows white.
CellLook PlayerCell(const TPlayer& player, int column, bool selected, const std::string& mainId,
                    const TStoredStats& stored, const TdmPlayerData& data);

// Whether the list holds players of more than one network: the grid then badges each name.
// What a screen reader says of a cell: its text, what its trend mark means and what its status
// dot shows ("161,14, bedre siden forrige avslutt"; "online: =TV= …"; "offline"); never empty.
// UTF-8.
std::string AccessibleCellText(const TPlayer& player, int column, const CellLook& look);

bool SeveralNetworks(const TdmPlayerData& data);
// The badge of a player's network ("PB", "HUB", "EGEN"), or empty when only one is in use.
std::string NetworkBadge(const TPlayer& player, bool severalNetworks);

// The background of a player row: selected #FFE9A4, odd #DAEAFD, even white (as 0xRRGGBB).
unsigned RowBackground(int row, bool selected);

} // namespace tallvik
