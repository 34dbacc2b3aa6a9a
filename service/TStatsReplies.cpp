/*
 * Turns the statistics service's TAB-separated replies into key=value lists and fills a player's
 * record from them. SetReply stores each of the three replies by kind, pairs the fields of its
 * last header line with those of its last data line, and indexes the pairs by key without regard
 * to case. FillPlayer first lets CheckHasStatistics throw if a reply lacks statistics. It then
 * copies the plain fields and builds the favourite and vehicle rows, whose time figures must be
 * integers or absent.
 */
#include "service/TStatsReplies.h"

#include "model/Latin1.h"
#include "model/Numbers.h"
#include "model/TallvikError.h"
#include "model/Translate.h"

#include <cctype>

namespace tallvik {

namespace {

const std::string kSep = "\xA4"; // "¤" in the program's 8-bit text

// The longest time a figure may hold: the service's own 32-bit unsigned range (136 years).
constexpr std::int64_t kMaxSeconds = 4294967295LL;

// Cuts the first TAB-separated field off text.
std::string_view CutField(std::string_view& text) {
    // With no TAB the whole rest is the field and text becomes empty: "a\tb" gives "a" and leaves
    // "b", while "a\t" gives "a" and leaves nothing, so a trailing empty field ends the pairing.
    std::size_t tab = text.find('\t');
    std::string_view field = text.substr(0, tab);
    text = tab == std::string_view::npos ? std::string_view() : text.substr(tab + 1);
    return field;
}

// A zero or negative divisor gives the numerator itself: 7 kills and 0 deaths give 7.0.
double RatioOf(std::int64_t numerator, std::int64_t divisor) {
    return divisor > 0 ? static_cast<double>(numerator) / static_cast<double>(divisor)
                       : static_cast<double>(numerator);
}

// The service's date fields: seconds since 1970 within the unsigned 32-bit range, else not set.
double DateOf(const std::string& value) {
    // Text that is no integer, a negative number or anything past 4294967295 gives 0, the unset
    // date.
    std::optional<std::int64_t> seconds = ParseInt64(value);
    if (!seconds || *seconds < 0 || *seconds > 4294967295LL) {
        return 0;
    }
    return UnixToDateTime(*seconds);
}

} // namespace

TStatsReplies::ReplyShape TStatsReplies::ParseResponse(TNameValueList& list) {
    ReplyShape shape;
    std::string_view header;
    std::string_view data;
    const std::vector<std::string>& lines = list.Lines;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        if (!lines[i].empty() && lines[i][0] == 'H') {
            header = lines[i];
            shape.header = true;
        } else if (!lines[i].empty() && lines[i][0] == 'D') {
            data = lines[i];
            shape.data = true;
        }
    }
    // The service's error reply: "E", then a header and a data line whose last field is the
    // message. The first line carries the script's "<pre>" in front.
    if (!lines.empty()) {
        std::string_view first = lines[0];
        if (first.substr(0, 5) == "<pre>") {
            first.remove_prefix(5);
        }
        if (first == "E" && lines.size() >= 3) {
            shape.serviceError = true;
            std::string_view third = lines[2];
            // The message is what follows the last TAB; with no TAB, rfind gives npos, npos + 1
            // wraps to 0, and the whole line is taken.
            shape.serviceMessage = std::string(third.substr(third.rfind('\t') + 1));
        }
    }

    TNameValueList parsed;
    // Pairs field by field until the header runs out: header "H\tpid\tnick" with data "D\t42"
    // gives H=D, pid=42 and nick with an empty value; data fields past the header's last are
    // dropped.
    while (!header.empty()) {
        std::string_view key = CutField(header);
        std::string_view value = CutField(data);
        parsed.Add(key, value);
    }
    list.Lines = std::move(parsed.Lines);
    return shape;
}

std::size_t TStatsReplies::NoCaseHash::operator()(std::string_view key) const {
    // Must agree with NoCaseEqual: keys that differ only in case have to hash alike, so both
    // compare through upper case.
    std::size_t hash = 14695981039346656037ull; // FNV-1a over the upper-case bytes
    for (char c : key) {
        hash = (hash ^ static_cast<unsigned char>(UpperLatin1(c))) * 1099511628211ull;
    }
    return hash;
}

bool TStatsReplies::NoCaseEqual::operator()(std::string_view a, std::string_view b) const {
    return EqualsNoCase(a, b);
}

void TStatsReplies::SetReply(ResponseKind kind, std::string_view output,
                             std::string_view transportError) {
    if (kind < rkData || kind > rkMap) {
        return;
    }
    Reply& reply = replies_[kind];
    reply.list.SetText(output);
    reply.shape = ParseResponse(reply.list);
    reply.shape.transportError = transportError;
    reply.index.clear();
    for (std::size_t i = 0; i < reply.list.Lines.size(); ++i) {
        // emplace keeps an existing key, so a key on several lines is found at its first line; the
        // views point into Lines, which must not change until the next SetReply rebuilds this
        // index.
        reply.index.emplace(TNameValueList::NameOf(reply.list.Lines[i]), i);
    }
}

std::string TStatsReplies::Reply::Value(std::string_view key) const {
    auto it = index.find(key);
    if (it == index.end()) {
        return {};
    }
    const std::string& line = list.Lines[it->second];
    // A line with no '=' gives npos from find, which wraps to 0 and yields the whole line.
    return line.substr(line.find('=') + 1);
}

std::string TStatsReplies::ResponseValue(int kind, std::string_view key) const {
    return kind >= rkData && kind <= rkMap ? replies_[kind].Value(key) : std::string();
}

std::int64_t TStatsReplies::TimeValue(const Reply& reply, const std::string& key) {
    std::string value = reply.Value(key);
    if (value.empty()) {
        return 0; // a figure the reply does not carry
    }
    std::optional<std::int64_t> seconds = ParseInt64(value);
    // Any text that is not an integer ends the fill with TConvertError; by then FillPlayer has
    // already set the plain fields.
    if (!seconds) {
        throw TConvertError("'" + Latin1ToUtf8(value) + "' is not a valid integer value");
    }
    // A time no one can have played counts as not carried, so sums cannot overflow.
    return *seconds >= 0 && *seconds <= kMaxSeconds ? *seconds : 0;
}

std::int32_t TStatsReplies::CountValue(const Reply& reply, const std::string& key) {
    return IntOfText(reply.Value(key));
}

void TStatsReplies::CheckHasStatistics(const std::string& pid) const {
    // The reply that explains most: the service's own word, then the transport's reason.
    auto weight = [](const ReplyShape& s) {
        // Weight 2 for a service error, 1 for a transport error, 0 for neither.
        return s.serviceError ? 2 : !s.transportError.empty();
    };
    const ReplyShape* failed = nullptr;
    for (ResponseKind kind : {rkData, rkRank, rkMap}) {
        const ReplyShape& s = replies_[kind].shape;
        // The rank reply needs only its header; data and map need both lines. A later reply
        // replaces the chosen one only by weighing more, so the earliest wins a tie: data missing
        // with no error plus map failed in transport reports the map's transport reason.
        bool complete = kind == rkRank ? s.header : s.header && s.data;
        if (!complete && (failed == nullptr || weight(s) > weight(*failed))) {
            failed = &s;
        }
    }
    if (failed == nullptr) {
        return;
    }
    if (!failed->serviceError && !failed->transportError.empty()) {
        // The fetch failed on the way: the player may well have statistics.
        throw TServiceError(
            Fill(Tr("TStatsReplies", "Kunne ikke hente statistikken for spiller %1 (%2)."),
                 {Latin1ToUtf8(pid), failed->transportError}));
    }
    std::string reason = failed->serviceError ? Latin1ToUtf8(failed->serviceMessage) : "";
    // Empty when the chosen reply has no error at all, or when its service message after the last
    // TAB is empty.
    if (reason.empty()) {
        throw TServiceError(Fill(Tr("TStatsReplies", "Fant ingen statistikk for spiller %1."),
                                 {Latin1ToUtf8(pid)}));
    }
    // The service's own word that the player is not there: asking again gives the same.
    std::string lower;
    for (char c : reason) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // The last argument is false exactly when the message, lowered byte by byte, contains "not
    // found".
    throw TServiceError(Fill(Tr("TStatsReplies", "Fant ingen statistikk for spiller %1 (%2)."),
                             {Latin1ToUtf8(pid), reason}),
                        lower.find("not found") == std::string::npos);
}

void TStatsReplies::FillPlayer(TPlayer& p, const TdmPlayerData& data) const {
    CheckHasStatistics(p.Pid);
    const TLocale& locale = data.Locale();
    // A time that is no 32-bit integer counts as 0 seconds, both in the text and in the derived
    // figures.
    std::int32_t seconds = ParseInt32(data_.Value("time")).value_or(0);
    // The country comes from the rank reply; every other fetched field here comes from the data
    // reply.
    p.CountryCode = rank_.Value("countrycode");
    p.TimePlayed = DurationText(seconds);
    p.Score = data_.Value("scor");
    p.Rank = data_.Value("rank");
    p.Nick = data_.Value("nick");
    p.Accuracy = data_.Value("osaa");
    p.KillsPerRound = data_.Value("klpr");
    p.DeathsPerRound = data_.Value("dtpr");
    p.Kills = data_.Value("kill");
    p.Deaths = data_.Value("deth");
    p.LastBattle = DateOf(data_.Value("lbtl"));
    p.Joined = DateOf(data_.Value("jond"));
    p.ComputeDerivedStats(seconds, locale);
    FillFavourites(p.Favourites, data);
    FillVehicleTable(p.Vehicles, locale);
    p.FiguresFrom = 0;
    p.Loaded = true;
}

std::string TStatsReplies::FavouriteArmy(const TdmPlayerData& data) const {
    // Takes the army whose atm- time is highest and above 0: codes "0" and "1" with times 300 and
    // 300 give "0". A missing or unreadable time counts as -1, and when no time is positive the
    // result is the empty text.
    std::vector<std::string> armies;
    data.ListArmyCodes(armies);
    std::int64_t best = 0;
    const std::string* favourite = nullptr;
    for (const std::string& code : armies) {
        int number = IntOfText(code, -1);
        std::int64_t time = ParseInt64(data_.Value("atm-" + std::to_string(number))).value_or(-1);
        if (time > best) { // the army listed first wins a tie
            best = time;
            favourite = &code;
        }
    }
    return favourite ? *favourite : std::string();
}

void TStatsReplies::FillFavourites(std::vector<std::string>& list,
                                   const TdmPlayerData& data) const {
    list.clear();
    struct Row {
        std::string code;
        const char* section;
        const char *time, *first, *second, *bonus;
        const Reply& source;
    };
    // Five rows in this order: army, weapon, vehicle, kit, map, and only the map row reads the map
    // reply. Each key is a prefix plus the row's code, so favourite weapon 3 reads wtm-3, wkl-3
    // and wdt-3.
    const Row rows[] = {
        {FavouriteArmy(data), "Army", "atm-", "awn-", "alo-", nullptr, data_},
        {data_.Value("fwea"), "Weapon", "wtm-", "wkl-", "wdt-", nullptr, data_},
        {data_.Value("fveh"), "Vehicle", "vtm-", "vkl-", "vdt-", "vkr-", data_},
        {data_.Value("fkit"), "Kit", "ktm-", "kkl-", "kdt-", nullptr, data_},
        {data_.Value("fmap"), "Map", "mtm-", "mwn-", "mls-", nullptr, map_},
    };
    const TLocale& locale = data.Locale();
    for (const Row& row : rows) {
        std::int64_t time = TimeValue(row.source, row.time + row.code);
        std::int32_t first = CountValue(row.source, row.first + row.code);
        std::int32_t second = CountValue(row.source, row.second + row.code);
        // The vehicle row counts road kills as kills in its ratio, not in its kills field.
        std::int64_t bonus = row.bonus ? CountValue(row.source, row.bonus + row.code) : 0;
        // first + bonus is added as 64-bit. For a vehicle, 10 kills, 2 road kills and 4 deaths
        // give 3.00.
        double ratio = RatioOf(first + bonus, second);
        // Row text: code=name, then time, the two counts and the ratio, joined by kSep.
        list.push_back(row.code + "=" + data.LookupValue(row.section, row.code) + kSep +
                       DurationText(time) + kSep + std::to_string(first) + kSep +
                       std::to_string(second) + kSep + FormatFixed(ratio, 2, locale));
    }
}

void TStatsReplies::FillVehicleTable(std::vector<std::string>& list, const TLocale& locale) const {
    list.clear();
    std::int64_t sumTime = 0;
    std::int64_t sumKills = 0, sumDeaths = 0, sumRoad = 0;
    double sumRatio = 0;
    // Class 5 (artillery) has no row.
    for (int n : {0, 1, 2, 3, 4, 6}) {
        std::string id = std::to_string(n);
        std::int64_t time = TimeValue(data_, "vtm-" + id);
        std::int32_t kills = CountValue(data_, "vkl-" + id);
        std::int32_t deaths = CountValue(data_, "vdt-" + id);
        std::int32_t road = CountValue(data_, "vkr-" + id);
        // Each row's ratio is (kills + road kills) / deaths, and the ratios are summed unweighted,
        // so the average row shows the mean of six ratios, not the ratio of the sums.
        double ratio = RatioOf(std::int64_t{kills} + road, deaths);
        sumTime += time;
        sumKills += kills;
        sumDeaths += deaths;
        sumRoad += road;
        sumRatio += ratio;
        list.push_back(DurationText(time) + kSep + std::to_string(kills) + kSep +
                       std::to_string(deaths) + kSep + FormatFixed(ratio, 3, locale) + kSep +
                       std::to_string(road));
    }
    // Counts add up as 32-bit numbers, as the service keeps them.
    auto count = [](std::int64_t v) { return std::to_string(static_cast<std::int32_t>(v)); };
    auto countDiv6 = [](std::int64_t v) {
        return std::to_string(static_cast<std::int32_t>(v) / 6);
    };
    // The total row leaves its ratio column empty between two separators.
    list.push_back(DurationText(sumTime) + kSep + count(sumKills) + kSep + count(sumDeaths) + kSep +
                   kSep + count(sumRoad));
    // The average row divides by six in whole numbers: kills summing to 13 show 2, and the time is
    // divided in whole seconds before it is formatted.
    list.push_back(DurationText(sumTime / 6) + kSep + countDiv6(sumKills) + kSep +
                   countDiv6(sumDeaths) + kSep + FormatFixed(sumRatio / 6, 3, locale) + kSep +
                   countDiv6(sumRoad));
}

} // namespace tallvik
