/*
 * Turns a player's fetched career and the reference tables into what the career tab, the rank
 * cell's hover and the alerts show. BuildCareerView is the hub: it works out the rank progress
 * through RankProgressOf, lists every badge kind, medal and ribbon the tables know plus any the
 * career holds beyond them, and marks the unlocks chosen. NextRankHint and the command-line report
 * read its result. Fill and Tr work on UTF-8 while the view's names and hints stay 8-bit, so text
 * is converted back and forth. NewAwards, PromotionAlert and AwardsAlert compare a career or a
 * rank with the one kept before.
 */
#include "presentation/CareerView.h"

#include "model/Latin1.h"
#include "model/Numbers.h"
#include "model/PictureNames.h"
#include "model/Translate.h"
#include "presentation/RankRules.h"
#include "presentation/TimeTexts.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <tuple>

namespace tallvik {

namespace {

// A badge's kind ("Air Defense") and its level's word from "Basic/Veteran/Expert Air Defense".
struct TBadgeName {
    std::string kind;
    std::vector<std::string> levels;
};

// Splits at the first space: "Basic/Veteran/Expert Air Defense" gives the levels Basic, Veteran
// and Expert and the kind "Air Defense". A value without a space is all levels and no kind.
TBadgeName BadgeName(const std::string& value) {
    TBadgeName name;
    std::size_t space = value.find(' ');
    std::string levels = space == std::string::npos ? value : value.substr(0, space);
    name.kind = space == std::string::npos ? std::string() : value.substr(space + 1);
    for (std::string_view level : SplitFields(levels, '/')) {
        name.levels.emplace_back(level);
    }
    return name;
}

// The part of a table key before its first underscore, or the whole key when it has none.
std::string Code(const std::string& key) {
    return key.substr(0, key.find('_'));
}

// The name of a badge at a level, "Veteran Air Defense".
std::string BadgeAt(const TdmPlayerData& data, const std::string& code, int level) {
    // Uses the first key whose code matches. For the example above, level 2 gives "Veteran Air
    // Defense", while level 0 or a level past the words gives the kind alone. An unknown code
    // comes back unchanged, which is how the loop over held awards tells that a badge is unknown.
    for (const std::string& key : data.LookupKeys("Badge")) {
        if (Code(key) == code) {
            TBadgeName name = BadgeName(data.LookupValue("Badge", key));
            std::string word = level >= 1 && level <= static_cast<int>(name.levels.size())
                                   ? name.levels[static_cast<std::size_t>(level - 1)] + " "
                                   : std::string();
            return word + name.kind;
        }
    }
    return code;
}

std::string WonText(const TAward& award, const TLocale& locale) {
    // A time of zero or less means no date is known, so nothing is said.
    if (award.when <= 0) {
        return {};
    }
    return Utf8ToLatin1(Fill(Tr("CareerView", "vunnet %1"), {LocalDateText(award.when, locale)}));
}

// Awards the service gives that the reference tables lack (their ids as the open statistics
// service BF2Statistics numbers them): named here, beside the tables.
const std::pair<const char*, const char*> kMoreRibbons[] = {
    {"3270519", "European Union Service Ribbon"},
    {"3271401", "North American Service Ribbon"},
};

} // namespace

std::string AwardName(const TdmPlayerData& data, const std::string& id) {
    // The tables take precedence; the extra ribbons only name ids the tables leave empty.
    std::string name = data.LookupValue("Medal", id);
    for (const auto& [code, more] : kMoreRibbons) {
        if (name.empty() && id == code) {
            name = more;
        }
    }
    return name;
}

std::string RankName(const TdmPlayerData& data, int rank) {
    return data.LookupValue("Rank", std::to_string(rank));
}

TCareerView BuildCareerView(const TPlayer& player, const std::optional<TCareer>& career,
                            const TdmPlayerData& data) {
    const TLocale& locale = data.Locale();
    TCareerView v;
    TCareer none;
    // Without a fetched career an empty one is read, so every award shows as not won.
    const TCareer& held = career ? *career : none;
    v.known = career.has_value();
    // A rank that is not a number gives -1, which skips the whole rank and progress part.
    int rank = IntOfText(player.Rank, -1);
    if (rank >= 0) {
        v.rankName = RankName(data, rank);
        v.rankPicture = RomanRankName(rank) + "_";
        // A score no score can be (beyond what a figure holds) is said, not counted with.
        std::optional<long long> score = WholeOfText(player.Score, locale);
        // A blank score is simply 0. Only text that is present but is no whole number counts as
        // impossible, and then done is 0.
        bool impossible = !score && !Trim(player.Score).empty();
        TRankProgress progress =
            RankProgressOf(rank, score.value_or(0), held, player.SecondsPlayed);
        v.done = impossible ? 0.0 : progress.done;
        if (progress.next) {
            v.nextRankName = RankName(data, *progress.next);
            v.nextRankPicture = RomanRankName(*progress.next) + "_";
            std::string next = Latin1ToUtf8(v.nextRankName);
            // Checked in this order: a rank the service gives, an impossible score, points still
            // to go, then points reached.
            v.progressText =
                progress.nextIsGiven
                    ? Fill(Tr("CareerView", "%1 gis av tjenesten; den nås ikke med poeng."), {next})
                : impossible
                    ? Fill(Tr("CareerView", "Poengsummen %1 fra tjenesten kan ikke være en "
                                            "poengsum."),
                           {PrintableUtf8Field(Latin1ToUtf8(player.Score))})
                : progress.toGo > 0 ? Fill(Tr("CareerView", "%1 poeng igjen til %2"),
                                           {Latin1ToUtf8(FormatThousands(
                                                static_cast<double>(progress.toGo), locale)),
                                            next})
                                    : Fill(Tr("CareerView", "Poengene til %1 er nådd"), {next});
            for (const TNeededBadge& badge : progress.missingBadges) {
                v.missing.push_back(Latin1ToUtf8(BadgeAt(data, badge.id, badge.level)));
            }
            if (progress.minutesNeeded > 0) {
                // The hours needed are not rounded and the hours left are rounded up: 3000 minutes
                // needed are 50 hours, and 90 minutes to go are 2 hours left.
                std::string hours = Latin1ToUtf8(
                    FormatThousands(static_cast<double>(progress.minutesNeeded) / 60.0, locale));
                std::string left = Latin1ToUtf8(FormatThousands(
                    std::ceil(static_cast<double>(progress.minutesToGo) / 60.0), locale));
                // With a negative time played, only the requirement is stated, without what is
                // left.
                v.conditions.push_back(
                    player.SecondsPlayed < 0
                        ? Fill(Tr("CareerView", "%1 krever også %2 timer spilt"), {next, hours})
                    : progress.minutesToGo > 0
                        ? Fill(Tr("CareerView", "%1 krever også %2 timer spilt: %3 timer igjen"),
                               {next, hours, left})
                        : Fill(Tr("CareerView", "%1 krever også %2 timer spilt: nådd"),
                               {next, hours}));
            }
            // progress.other is a further rank this one also leads to; the badges it still needs
            // are listed on one line.
            if (progress.other) {
                std::string list;
                for (const TNeededBadge& badge : progress.otherMissing) {
                    list += (list.empty() ? "" : ", ") +
                            Latin1ToUtf8(BadgeAt(data, badge.id, badge.level));
                }
                v.conditions.push_back(Fill(Tr("CareerView", "Til %1 mangler: %2"),
                                            {Latin1ToUtf8(RankName(data, *progress.other)), list}));
            }
        } else {
            v.progressText = Tr("CareerView", "Høyeste grad");
        }
    }
    for (const std::string& key : data.LookupKeys("Badge")) {
        std::string code = Code(key);
        const TAward* won = held.Find(code);
        // A badge's level is kept within 0 to 3. The name and the picture use at least level 1, so
        // an unwon badge shows its basic name and the BADGE_<code>_1 picture.
        int level = won ? std::clamp(won->level, 0, 3) : 0;
        TAwardView badge{code,
                         BadgeAt(data, code, std::max(level, 1)),
                         "BADGE_" + code + "_" + std::to_string(std::max(level, 1)),
                         level,
                         {}};
        // An unwon badge's hint names the kind alone, as BadgeAt gives it for level 0.
        badge.hint = level > 0 ? badge.name + (won->when > 0 ? ", " + WonText(*won, locale) : "")
                               : Utf8ToLatin1(Fill(Tr("CareerView", "%1: ikke vunnet ennå"),
                                                   {Latin1ToUtf8(BadgeAt(data, code, 0))}));
        // A higher level: when its basic level was won too.
        if (level > 1 && won->first > 0 && won->first != won->when) {
            badge.hint += "\n" + Utf8ToLatin1(Fill(Tr("CareerView", "%1 vunnet %2"),
                                                   {Latin1ToUtf8(BadgeAt(data, code, 1)),
                                                    LocalDateText(won->first, locale)}));
        }
        v.badges.push_back(badge);
    }
    std::vector<std::string> medalKeys = data.LookupKeys("Medal");
    for (const auto& [code, name] : kMoreRibbons) {
        if (data.LookupValue("Medal", code).empty()) {
            medalKeys.push_back(code);
        }
    }
    // Whatever else the service gave: shown by its id rather than left out.
    for (const TAward& award : held.awards) {
        // Ids starting with 1 are badges; every other id goes with the medal keys. An unknown
        // medal or ribbon joins that list and is named as unknown there, while an unknown badge is
        // added here at its own level.
        bool badge = !award.id.empty() && award.id[0] == '1';
        bool known =
            badge ? BadgeAt(data, award.id, 1) != award.id
                  : std::find(medalKeys.begin(), medalKeys.end(), award.id) != medalKeys.end();
        if (!known && !badge) {
            medalKeys.push_back(award.id);
        } else if (!known) {
            TAwardView unknown{award.id,
                               Utf8ToLatin1(Fill(Tr("CareerView", "Ukjent merke %1"), {award.id})),
                               "",
                               award.level,
                               {}};
            unknown.hint = unknown.name + (award.when > 0 ? ", " + WonText(award, locale) : "");
            v.badges.push_back(unknown);
        }
    }
    for (const std::string& key : medalKeys) {
        // A leading 2 marks a medal and a leading 3 a ribbon; any other key, including an unknown
        // id added above, is skipped.
        if (key.empty() || (key[0] != '2' && key[0] != '3')) {
            continue;
        }
        const TAward* won = held.Find(key);
        std::string name = AwardName(data, key);
        if (name.empty()) {
            name = Utf8ToLatin1(Fill(Tr("CareerView", "Ukjent utmerkelse %1"), {key}));
        }
        // The hint starts as the name. A medal won more than once replaces it with the count, so
        // level 3 gives "Bronze Star: vunnet 3 ganger", and a known date is appended.
        TAwardView award{key, name, (key[0] == '2' ? "MEDAL_" : "RIBBON_") + key,
                         won ? won->level : 0, name};
        if (won && key[0] == '2' && won->level > 1) {
            award.hint = Utf8ToLatin1(Fill(Tr("CareerView", "%1: vunnet %2 ganger"),
                                           {Latin1ToUtf8(name), std::to_string(won->level)}));
        }
        if (won && won->when > 0) {
            award.hint += ", " + WonText(*won, locale);
        }
        (key[0] == '2' ? v.medals : v.ribbons).push_back(award);
    }
    for (const std::string& id : data.LookupKeys("Unlock")) {
        bool chosen = false;
        for (const TUnlock& u : held.unlocks) {
            // An unlock counts as chosen when any entry with its id is marked chosen.
            chosen = chosen || (u.id == id && u.chosen);
        }
        v.chosen += chosen ? 1 : 0;
        v.unlocks.push_back({id, data.LookupValue("Unlock", id), chosen});
    }
    // Joins the names of the awards won with commas; counted adds the level when it is above 1, so
    // medals read "Gold Star (3)".
    auto won = [](const std::vector<TAwardView>& awards, bool counted) {
        std::string list;
        for (const TAwardView& award : awards) {
            if (award.level > 0) {
                list += (list.empty() ? "" : ", ") + award.name +
                        (counted && award.level > 1 ? " (" + std::to_string(award.level) + ")"
                                                    : std::string());
            }
        }
        return list;
    };
    v.badgesWon = won(v.badges, false);
    v.medalsWon = won(v.medals, true);
    v.ribbonsWon = won(v.ribbons, false);
    // The service counts the unlocks its rank and badges earned that are still free to choose.
    v.freeToChoose = held.enlisted;
    v.freeText = held.enlisted > 0 ? Fill(Tr("CareerView", ", %1 kan velges ennå"),
                                          {std::to_string(held.enlisted)})
                                   : std::string();
    v.status = career
                   ? Fill(Tr("CareerView", "Hentet %1"), {LocalTimeText(career->fetched, locale)})
                   : Tr("CareerView", "Karrieren er ikke hentet ennå.");
    return v;
}

std::string NextRankHint(const TPlayer& player, const std::optional<TCareer>& career,
                         const TdmPlayerData& data) {
    int rank = IntOfText(player.Rank, -1);
    // Empty without a numeric rank or without score text. Otherwise the progress, the missing
    // badges and each condition go on their own lines, and the result is converted to 8-bit at the
    // end.
    if (rank < 0 || player.Score.empty()) {
        return {};
    }
    TCareerView view = BuildCareerView(player, career, data);
    std::string text = view.progressText;
    if (!view.missing.empty()) {
        std::string list;
        for (const std::string& badge : view.missing) {
            list += (list.empty() ? "" : ", ") + badge;
        }
        text += "\n" + Fill(Tr("CareerView", "Mangler: %1"), {list});
    }
    for (const std::string& line : view.conditions) {
        text += "\n" + line;
    }
    return Utf8ToLatin1(text);
}

std::vector<std::string> NewAwards(const TCareer& before, const TCareer& now,
                                   const TdmPlayerData& data) {
    std::vector<std::string> news;
    for (const TAward& award : now.awards) {
        const TAward* was = before.Find(award.id);
        // Only ids new to the career or at a higher level than before count. A badge going from
        // level 1 to 2 is reported by its level-2 name, such as "Veteran Air Defense".
        if (was != nullptr && was->level >= award.level) {
            continue;
        }
        // Anything not starting with 1 is named as a medal or ribbon, falling back to an
        // unknown-award text.
        if (!award.id.empty() && award.id[0] == '1') {
            news.push_back(BadgeAt(data, award.id, award.level));
        } else {
            std::string name = AwardName(data, award.id);
            news.push_back(name.empty() ? Utf8ToLatin1(Fill(
                                              Tr("CareerView", "Ukjent utmerkelse %1"), {award.id}))
                                        : name);
        }
    }
    return news;
}

bool FetchedToday(std::int64_t fetched, std::int64_t now) {
    if (fetched <= 0 || fetched > now) {
        return false; // never, or a clock that went back: fetched again
    }
    auto day = [](std::int64_t time) {
        std::time_t t = static_cast<std::time_t>(time);
        std::tm local{};
        localtime_r(&t, &local);
        // Compares year and day of year in local time, so two times match only on the same local
        // calendar date.
        return std::tuple(local.tm_year, local.tm_yday);
    };
    return day(fetched) == day(now);
}

std::string PromotionAlert(const TPlayer& player, const std::string& rankBefore,
                           const TdmPlayerData& data) {
    int before = IntOfText(rankBefore, -1);
    int now = IntOfText(player.Rank, -1);
    // Both ranks must be numbers and the new one must be higher; a first sight, an unchanged rank
    // or a lower rank gives no alert.
    if (before < 0 || now <= before) {
        return {};
    }
    return Utf8ToLatin1(Fill(Tr("CareerView", "%1 er forfremmet til %2"),
                             {Latin1ToUtf8(player.Nick), Latin1ToUtf8(RankName(data, now))}));
}

std::string AwardsAlert(const TPlayer& player, const std::vector<std::string>& news) {
    if (news.empty()) {
        return {};
    }
    std::string list;
    for (const std::string& award : news) {
        // The names arrive as 8-bit text; they are joined in UTF-8 for Fill, and the whole alert
        // goes back to 8-bit.
        list += (list.empty() ? "" : ", ") + Latin1ToUtf8(award);
    }
    return Utf8ToLatin1(
        Fill(Tr("CareerView", "%1 har vunnet %2"), {Latin1ToUtf8(player.Nick), list}));
}

} // namespace tallvik
