/*
 * Saves and restores the main window's placement as five keys of one INI section. WriteTo sets the
 * keys in a document in memory. StoreToFile reads the file on disk, writes the keys into its
 * parsed copy and replaces the whole file, so the file's other sections pass through unchanged.
 * Decide reads the keys back into a rectangle, flags and show state, or returns nothing when the
 * stored placement should not be applied.
 */
#include "storage/TWindowPlacement.h"

#include "model/Latin1.h"
#include "model/Numbers.h"
#include "platform/AtomicFile.h"

#include <cstdio>

namespace tallvik {

void TWindowPlacement::WriteTo(TIniDocument& document) const {
    document.WriteInteger(kSection, "Flags", Flags);
    document.WriteInteger(kSection, "ShowCmd", ShowCmd);
    char pos[64];
    // NormalPos is one comma-separated field, for example 10,20,810,620, which Decide splits back
    // in the same left, top, right, bottom order.
    std::snprintf(pos, sizeof pos, "%d,%d,%d,%d", NormalPos.left, NormalPos.top, NormalPos.right,
                  NormalPos.bottom);
    document.WriteString(kSection, "NormalPos", pos);
    document.WriteInteger(kSection, "PixelsPerInch", PixelsPerInch);
    document.WriteInteger(kSection, "Color", Color);
}

void TWindowPlacement::StoreToFile(const std::string& path) const {
    std::optional<std::string> bytes = platform::ReadWholeFile(path);
    // A missing file starts an empty document, so the first store creates a file holding only this
    // section.
    TIniDocument document = bytes ? TIniDocument::Parse(*bytes) : TIniDocument();
    WriteTo(document);
    platform::WriteFileAtomically(path, document.Serialize());
}

std::optional<TWindowPlacement::Decision> TWindowPlacement::Decide(const TIniDocument& document,
                                                                   int currentPixelsPerInch,
                                                                   const TRectangle& current) {
    std::optional<std::int32_t> ppi = ParseInt32(document.ReadString(kSection, "PixelsPerInch"));
    // A placement stored at another scale would give the wrong size, so a mismatch or an
    // unreadable value discards the whole placement.
    if (!ppi || *ppi != currentPixelsPerInch) {
        return std::nullopt;
    }
    std::string pos = document.ReadString(kSection, "NormalPos");
    if (pos.empty()) {
        return std::nullopt;
    }
    Decision decision;
    decision.flags = document.ReadInteger(kSection, "Flags", 0);
    const int fallback[4] = {current.left, current.top, current.right, current.bottom};
    std::vector<std::string_view> parts = SplitFields(pos, ',');
    int field[4];
    for (std::size_t i = 0; i < 4; ++i) {
        std::optional<std::int32_t> value;
        if (i < parts.size()) {
            value = ParseInt32(parts[i]);
        }
        // A missing or non-numeric field takes the current window's value: with current
        // {0,0,800,600} and NormalPos "10,20,x", the fields become {10,20,800,600}.
        field[i] = value.value_or(fallback[i]);
    }
    // Only the horizontal order is checked; with left >= right, rect stays empty while flags and
    // show are still returned.
    if (field[0] < field[2]) {
        decision.rect = TRectangle{field[0], field[1], field[2], field[3]};
    }
    int show = document.ReadInteger(kSection, "ShowCmd", 1);
    // Any other ShowCmd, including a missing key read as 1, restores as normal.
    decision.show = show == 2 || show == 6 ? Show::Minimized
                    : show == 3            ? Show::Maximized
                                           : Show::Normal;
    return decision;
}

} // namespace tallvik
