#pragma once

// What the details panel shows for one player, decided without Qt: the panel only puts these
// texts and picture names in its labels and pictures.

#include "model/TLocale.h"
#include "model/TPlayer.h"
#include "model/TdmPlayerData.h"
#include "presentation/GridCells.h"
#include "presentation/TimeTexts.h"

#include <array>
#include <functional>
#include <string>

namespace tallvik {

struct FavouriteView {
    std::string picture; // name in the picture catalogue
    std::string name;    // the hint of the picture and the "Fav." tab's name
    std::string time, first, second, ratio;
};

struct VehicleMarkView {
    TrendMark mark = TrendMark::None;
    std::string hint; // the change, "%2.3f" with its sign
};

struct DetailsView {
    std::string nick, rankName, rankPicture; // rankPicture empty: no picture
    std::string global, time, accuracy, kdRatio, kdPerRound;
    std::string history; // UTF-8: "42 målinger siden 13.11.2026"; empty without history
    std::string status;  // 8-bit text; may hold a line break
    bool online = false;
    std::string flag; // country code; empty: no flag
    bool tabsVisible = false;
    std::string hint; // UTF-8: said in the empty panel (no statistics yet, or no player at all)
    std::vector<FavouriteView> favourites;                // one per favourites row
    std::array<std::array<std::string, 5>, 8> vehicles{}; // the eight rows' five values
    std::array<VehicleMarkView, 8> vehicleMarks{};        // row 6 (the total) never has one
};

// The panel when the list holds nobody: how to add the first player.
DetailsView NoPlayerView();

// Everything the panel shows for the player, with the vehicle ratios stored at the last exit.
// pictureExists tells which soldier pictures there are.
DetailsView BuildDetailsView(const TPlayer& player, std::string_view storedVehicleRatios,
                             const TdmPlayerData& data);

} // namespace tallvik
