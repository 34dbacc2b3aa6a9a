#pragma once

#include "storage/TIniDocument.h"

#include <optional>
#include <string>

namespace tallvik {

struct TRectangle {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const TRectangle&) const = default;
};

// The main window's placement as the settings file keeps it in section Formstate.
struct TWindowPlacement {
    enum class Show { Normal, Minimized, Maximized };

    int Flags = 0;
    int ShowCmd = 1; // 1 normal, 2 or 6 minimized, 3 maximized
    TRectangle NormalPos;
    int PixelsPerInch = 96;
    int Color = 0; // written, never applied

    static constexpr const char* kSection = "Formstate";

    // Writes the five keys into the document.
    void WriteTo(TIniDocument& document) const;
    // Writes the five keys straight into the file on disk (the file's other sections stay as
    // they are there). Throws TallvikError when the file cannot be read or written.
    void StoreToFile(const std::string& path) const;

    // What to do with a stored placement once the window exists.
    struct Decision {
        std::optional<TRectangle> rect; // where to put the restored window, when valid
        int flags = 0;
        Show show = Show::Normal;
    };
    // Nothing when the stored pixels per inch differ from the screen's or when NormalPos is
    // missing or empty. A field of NormalPos that is not a number falls back to the current
    // window's; the rectangle is used only when left < right.
    static std::optional<Decision> Decide(const TIniDocument& document, int currentPixelsPerInch,
                                          const TRectangle& current);
};

} // namespace tallvik
