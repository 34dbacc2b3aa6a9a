/*
 * Turns one player's figures into the texts and picture names of the details panel. Blank figures
 * become the dash through the small helpers Thousands, Known and Fixed. Favourite and vehicle
 * lines are split at kSep, padded to five fields and formatted. The vehicle ratios stored at the
 * last exit are read by row index alongside the vehicle rows, to mark how each row's column-3
 * value has changed.
 */
#include "presentation/DetailsView.h"

#include "presentation/GridCells.h"

#include "model/Translate.h"

#include "model/Latin1.h"
#include "model/Numbers.h"
#include "model/PictureNames.h"
#include "platform/LocalTime.h"
#include "presentation/OnlineSource.h"

#include <cmath>
#include <cstdio>

namespace tallvik {

namespace {

// The separator between fields in favourite and vehicle lines, and between the stored vehicle
// ratios.
const char kSep = '\xA4'; // "¤"

// A figure not known yet (never fetched) is a dash, not a zero.
std::string Thousands(std::string_view text, const TLocale& locale) {
    if (Trim(text).empty()) {
        return kUnknownFigure;
    }
    // Reads the text with the locale's decimal separator, reformats it with thousands separators
    // and trims the result.
    return std::string(Trim(FormatThousands(FloatOfText(text, locale), locale)));
}

std::string Known(const std::string& text, const std::string& suffix = {}) {
    // Blank after trimming gives the dash. Otherwise the untrimmed text gets the suffix, e.g.
    // "87.5" with " %" becomes "87.5 %".
    return Trim(text).empty() ? std::string(kUnknownFigure) : text + suffix;
}

std::string Fixed(std::string_view text, const TLocale& locale) {
    return Trim(text).empty() ? std::string(kUnknownFigure)
                              : FormatFixed(FloatOfText(text, locale), 2, locale);
}

} // namespace

DetailsView NoPlayerView() {
    DetailsView v;
    v.hint = Tr("DetailsView", "Ingen spillere i listen. Legg til deg selv og vennene dine med "
                               "Legg til spiller (Ctrl+N).");
    return v;
}

DetailsView BuildDetailsView(const TPlayer& p, std::string_view storedVehicleRatios,
                             const TdmPlayerData& data) {
    const TLocale& locale = data.Locale();
    DetailsView v;
    v.nick = p.Nick;
    v.global = Thousands(p.Score, locale);
    v.rankName = data.LookupValue("Rank", p.Rank);
    v.time = Known(p.TimePlayed);
    v.accuracy = Known(p.Accuracy, " %");
    v.online = !p.OnlineStatus.empty();
    v.status = p.OnlineStatus;
    // The last-battle line is added only for an offline player. status holds 8-bit text, so the
    // translated pattern is converted to Latin-1 before it is filled.
    if (!v.online && p.HasLastBattle()) {
        v.status += "\n" + Fill(Utf8ToLatin1(Tr("DetailsView", "Sist online: %1")),
                                {LocalDateTimeText(p.LastBattle, locale)});
    }
    if (std::string round = RoundText(p); !round.empty()) {
        v.status += "\n" + round;
    }
    v.kdRatio =
        Thousands(p.Kills, locale) + " / " + Thousands(p.Deaths, locale) + " / " + Known(p.Ratio);
    v.kdPerRound = Fixed(p.KillsPerRound, locale) + " / " + Fixed(p.DeathsPerRound, locale);
    if (!p.Rank.empty()) {
        // A rank that does not parse reaches RomanRankName as -1. The trailing underscore is
        // appended to whatever name comes back.
        v.rankPicture = RomanRankName(IntOfText(p.Rank, -1)) + "_";
    }
    v.tabsVisible = !p.Favourites.empty();
    if (!v.tabsVisible) {
        // Never fetched (a new player, or the network down since it was added): the panel
        // says what is coming instead of standing empty.
        std::string who = p.Nick.empty() ? p.Pid : Latin1ToUtf8(p.Nick);
        // The nick is Latin-1 and the hint is UTF-8, so the nick is converted first. A player
        // without a nick is named by Pid.
        v.hint = Fill(Tr("DetailsView", "Ingen statistikk for %1 ennå. Den hentes ved neste "
                                        "oppdatering (Oppdater alle, F5)."),
                      {who});
    }

    // Favourites: the key of each row is its category number.
    auto key = [&](std::size_t row) {
        // The key is the text before the first '='. A line without '=' gives the whole line, and a
        // row past the end gives an empty string.
        return row < p.Favourites.size() ? p.Favourites[row].substr(0, p.Favourites[row].find('='))
                                         : std::string();
    };
    static const char* const prefixes[] = {"", "weapon_", "vehicles_", "kit_", "map_"};
    // At most five rows are read, one for each entry of prefixes, so prefixes[i] is always in
    // range.
    for (std::size_t i = 0; i < p.Favourites.size() && i < 5; ++i) {
        const std::string& line = p.Favourites[i];
        std::size_t eq = line.find('=');
        // A line without '=' yields no fields. resize(5) then pads every line to five empty views,
        // so fields[0] to fields[4] can always be read.
        std::vector<std::string_view> fields = SplitFields(
            eq == std::string::npos ? std::string_view() : std::string_view(line).substr(eq + 1),
            kSep);
        fields.resize(5);
        FavouriteView f;
        // Row 0's picture is resolved from the keys of rows 0, 3 and 1 joined by underscores, e.g.
        // "2_5_1". The other rows use their prefix and their own key, e.g. "weapon_7".
        f.picture = i == 0 ? ResolveSoldierPicture(key(0) + "_" + key(3) + "_" + key(1))
                           : prefixes[i] + key(i);
        f.name = fields[0];
        f.time = fields[1];
        f.first = Thousands(fields[2], locale);
        f.second = Thousands(fields[3], locale);
        f.ratio = fields[4];
        v.favourites.push_back(std::move(f));
    }

    // Vehicles, with one stored ratio consumed per row so they stay aligned.
    std::vector<std::string_view> stored = storedVehicleRatios.empty()
                                               ? std::vector<std::string_view>{}
                                               : SplitFields(storedVehicleRatios, kSep);
    // At most eight rows fit the fixed arrays. Stored ratios are matched by index r, and a missing
    // stored entry counts as 0, so any non-zero current value is then marked.
    for (std::size_t r = 0; r < p.Vehicles.size() && r < 8; ++r) {
        std::vector<std::string_view> fields = SplitFields(p.Vehicles[r], kSep);
        fields.resize(5);
        for (std::size_t c = 0; c < 5; ++c) {
            // Columns 1, 2 and 4 are counts and get thousands separators. Columns 0 and 3 are
            // copied as they came.
            bool count = c == 1 || c == 2 || c == 4;
            v.vehicles[r][c] = count ? Thousands(fields[c], locale) : std::string(fields[c]);
        }
        double current = FloatOfText(fields[3], locale);
        double before = r < stored.size() ? StoredFloatOfText(stored[r], locale) : 0.0;
        double difference = current - before;
        // Row 6 never gets a mark. Any other row is marked whenever column 3 differs from its
        // stored value, e.g. 1.25 now against 1.2 stored gives Up with the hint "+0.050", using
        // the locale's decimal separator.
        if (r != 6 && difference != 0) {
            v.vehicleMarks[r].mark = difference > 0 ? TrendMark::Up : TrendMark::Down;
            v.vehicleMarks[r].hint =
                (difference > 0 ? "+" : "") + FormatFixed(difference, 3, locale);
        }
    }
    v.flag = p.CountryCode;
    return v;
}

} // namespace tallvik
