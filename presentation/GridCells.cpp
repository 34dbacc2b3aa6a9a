/*
 * Decides, without painting, what each player-grid cell shows: text, alignment, colour, trend mark
 * and status dot. It also produces the header texts, the spoken cell texts and the network badges.
 * PlayerCell formats the figure of its column, compares it with the value stored at the last exit
 * through TrendOf, and finally replaces any figure that FigureKnown reports as missing with the
 * dash. AccessibleCellText reads a finished CellLook back into a UTF-8 phrase for screen readers.
 */
#include "presentation/GridCells.h"

#include "model/Latin1.h"
#include "model/NetworkNames.h"
#include "model/Numbers.h"
#include "model/Translate.h"

namespace tallvik {

namespace {

std::string Filled(std::string_view part) {
    std::string text(Trim(part));
    // Pads on the left to six characters after trimming, e.g. "12" becomes four spaces and "12".
    // Longer text is kept whole.
    return text.size() < 6 ? std::string(6 - text.size(), ' ') + text : text;
}

} // namespace

const char* GridHeader(int column) {
    // The file formats and --sort keep these; the window shows them translated.
    static const char* const headers[kGridColumns] = {
        QT_TRANSLATE_NOOP("GridCells", "Navn"),     QT_TRANSLATE_NOOP("GridCells", "Grad"),
        QT_TRANSLATE_NOOP("GridCells", "Global"),   QT_TRANSLATE_NOOP("GridCells", "SPH"),
        QT_TRANSLATE_NOOP("GridCells", "Accuracy"), QT_TRANSLATE_NOOP("GridCells", "K / D / R"),
        QT_TRANSLATE_NOOP("GridCells", "Kills PR"), QT_TRANSLATE_NOOP("GridCells", "Deaths PR"),
        QT_TRANSLATE_NOOP("GridCells", "Time"),     QT_TRANSLATE_NOOP("GridCells", "Status"),
        QT_TRANSLATE_NOOP("GridCells", "PID")};
    // A column outside 0 to 10 gives an empty string. The text returned is the untranslated
    // source, only marked for translation.
    return column >= 0 && column < kGridColumns ? headers[column] : "";
}

TrendMark TrendOf(std::string_view current, std::string_view stored, bool lowerIsBetter,
                  const TLocale& locale) {
    // A change needs an earlier figure to compare with.
    if (Trim(stored).empty() || Trim(current).empty()) {
        return TrendMark::None;
    }
    double now = FloatOfText(current, locale);
    double then = StoredFloatOfText(stored, locale);
    // A current value of 0 is treated as no figure, so it gets no arrow. The stored text may use
    // '.' or the locale's separator.
    if (now == 0 || now == then) {
        return TrendMark::None;
    }
    // lowerIsBetter flips the comparison, e.g. deaths per round falling from 0.8 to 0.6 gives Up.
    bool better = lowerIsBetter ? now < then : now > then;
    return better ? TrendMark::Up : TrendMark::Down;
}

bool FigureKnown(const TPlayer& p, int column) {
    auto known = [](std::string_view text) { return !Trim(text).empty(); };
    switch (column) {
    case 2:
        return known(p.Score);
    case 3:
        return known(p.ScorePerHour);
    case 4:
        return known(p.Accuracy);
    case 5:
        // The K / D / R column counts as known when any one of its parts is. The parts that are
        // missing then show their own dash inside KillsDeathsRatioText.
        return known(p.Kills) || known(p.Deaths) || known(p.Ratio);
    case 6:
        return known(p.KillsPerRound);
    case 7:
        return known(p.DeathsPerRound);
    case 8:
        return known(p.TimePlayed);
    default:
        return true;
    }
}

std::string KillsDeathsRatioText(std::string_view kills, std::string_view deaths,
                                 std::string_view ratio, const TLocale& locale) {
    auto count = [&locale](std::string_view text) {
        return Trim(text).empty() ? std::string(kUnknownFigure)
                                  : FormatThousands(FloatOfText(text, locale), locale);
    };
    // Each part is padded to six characters, so the separating slashes sit at the same offsets
    // whenever the parts fit.
    return Filled(count(kills)) + " / " + Filled(count(deaths)) + " / " +
           Filled(Trim(ratio).empty() ? std::string_view(kUnknownFigure) : ratio);
}

CellLook PlayerCell(const TPlayer& p, int column, bool selected, const std::string& mainId,
                    const TStoredStats& stored, const TdmPlayerData& data) {
    const TLocale& locale = data.Locale();
    CellLook look;
    // Not refreshed in this run (its figures from the last exit or the history): in grey italics.
    bool refreshed = !p.Score.empty() && p.FiguresFrom == 0;
    look.italic = !refreshed;
    // A selected row uses the window text colour. Otherwise the main player (Pid equal to mainId)
    // is always blue, refreshed others use the window text colour, and unrefreshed others are
    // grey.
    look.colour = selected || (p.Pid != mainId && refreshed) ? CellColour::WindowText
                  : p.Pid == mainId                          ? CellColour::Blue
                                                             : CellColour::Grey;
    // Name and rank are aligned left, PID (column 10) is centred, and every other column is
    // aligned right.
    look.align = column <= 1    ? CellAlign::Left
                 : column == 10 ? CellAlign::Centre
                                : CellAlign::Right;
    switch (column) {
    case 0:
        look.text = p.Nick;
        break;
    case 1:
        look.text = data.LookupValue("Rank", p.Rank);
        break;
    case 2:
        look.text = FormatThousands(FloatOfText(p.Score, locale), locale);
        break;
    case 3:
        look.text = FormatFixed(FloatOfText(p.ScorePerHour, locale), 2, locale);
        look.mark = TrendOf(p.ScorePerHour, stored.SPM, false, locale);
        break;
    case 4:
        look.text = p.Accuracy + " %";
        look.mark = TrendOf(p.Accuracy, stored.Accuracy, false, locale);
        break;
    case 5:
        look.text = KillsDeathsRatioText(p.Kills, p.Deaths, p.Ratio, locale);
        // This column's arrow follows the ratio alone, not the kills or deaths.
        look.mark = TrendOf(p.Ratio, stored.Ratio, false, locale);
        break;
    case 6:
        look.text = p.KillsPerRound;
        look.mark = TrendOf(p.KillsPerRound, stored.KillsPerRound, false, locale);
        break;
    case 7:
        look.text = p.DeathsPerRound;
        // Deaths per round is the only column where a lower value counts as better.
        look.mark = TrendOf(p.DeathsPerRound, stored.DeathsPerRound, true, locale);
        break;
    case 8:
        look.text = p.TimePlayed;
        break;
    case 9:
        look.dot = p.OnlineStatus.empty() ? CellDot::Offline : CellDot::Online;
        break;
    case 10:
        look.text = p.Pid;
        break;
    default:
        break;
    }
    // Not known yet: a dash, not a zero that says the player scored nothing.
    if (!FigureKnown(p, column)) {
        look.text = kUnknownFigure;
        look.mark = TrendMark::None;
    }
    return look;
}

std::string AccessibleCellText(const TPlayer& p, int column, const CellLook& look) {
    // The status column has a dot but no text, so its spoken text comes from OnlineStatus,
    // converted from Latin-1.
    if (column == 9) {
        return p.OnlineStatus.empty()
                   ? Tr("GridCells", "ikke online")
                   : Fill(Tr("GridCells", "online: %1"), {Latin1ToUtf8(p.OnlineStatus)});
    }
    std::string text = Latin1ToUtf8(std::string(Trim(look.text)));
    if (text.empty()) {
        // An empty cell is read as an en dash, so the result is never empty.
        text = "\u2013";
    }
    if (look.mark == TrendMark::Up) {
        text += ", " + Tr("GridCells", "bedre siden forrige avslutt");
    } else if (look.mark == TrendMark::Down) {
        text += ", " + Tr("GridCells", "dårligere siden forrige avslutt");
    }
    // Only the name column carries the fetch error, which is appended without conversion.
    if (column == 0 && !p.FetchError.empty()) {
        text += ", " + p.FetchError;
    }
    return text;
}

bool SeveralNetworks(const TdmPlayerData& data) {
    // Compares each player's normalised network name with the first player's. Fewer than two
    // players gives false.
    for (int i = 1; i < data.PlayerCount(); ++i) {
        if (NormalNetworkName(data.PlayerAt(i)->Network) !=
            NormalNetworkName(data.PlayerAt(0)->Network)) {
            return true;
        }
    }
    return false;
}

std::string NetworkBadge(const TPlayer& player, bool severalNetworks) {
    if (!severalNetworks) {
        return {};
    }
    std::string network = NormalNetworkName(player.Network);
    // One normalised name gives "HUB", "custom" gives the translated word converted to Latin-1,
    // and every other name gives "PB".
    return network == "bf2hub"   ? "HUB"
           : network == "custom" ? Utf8ToLatin1(Tr("TNetwork", "EGEN"))
                                 : "PB";
}

unsigned RowBackground(int row, bool selected) {
    if (selected) {
        return 0xFFE9A4;
    }
    // Odd rows are light blue and even rows white, so with row 1 as the first player, the list
    // starts blue.
    return row % 2 == 1 ? 0xDAEAFD : 0xFFFFFF;
}

} // namespace tallvik
