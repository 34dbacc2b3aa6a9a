#include "presentation/CareerView.h"

#include "model/Latin1.h"
#include "model/Numbers.h"
#include "model/PictureNames.h"
#include "model/Translate.h"
#include "presentation/HistoryFigures.h"
#include "presentation/RankRules.h"

#include <ctime>
#include <tuple>

namespace tallvik {

namespace {

// A badge's kind ("Air Defense") and its level's word from "Basic/Veteran/Expert Air Defense".
struct TBadgeName {
    std::string kind;
    std::vector<std::string> levels;
};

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

std::string Code(const std::string& key) {
    return key.substr(0, key.find('_'));
}

// The name of a badge at a level, "Veteran Air Defense".
std::string BadgeAt(const TdmPlayerData& data, const std::string& code, int level) {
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
    if (award.when <= 0) {
        return {};
    }
    return Utf8ToLatin1(Fill(Tr("CareerView", "vunnet %1"), {LocalDateText(award.when, locale)}));
}

std::string RankName(const TdmPlayerData& data, int rank) {
    return data.LookupValue("Rank", std::to_string(rank));
}

} // namespace

TCareerView BuildCareerView(const TPlayer& player, const std::optional<TCareer>& career,
                            const TdmPlayerData& data) {
    const TLocale& locale = data.Locale();
    TCareerView v;
    TCareer none;
    const TCareer& held = career ? *career : none;
    v.known = career.has_value();
    int rank = IntOfText(player.Rank, -1);
    if (rank >= 0) {
        v.rankName = RankName(data, rank);
        v.rankPicture = RomanRankName(rank) + "_";
        // A score no score can be (beyond what a figure holds) is said, not counted with.
        std::optional<long long> score = WholeOfText(player.Score, locale);
        bool impossible = !score && !Trim(player.Score).empty();
        TRankProgress progress = RankProgressOf(rank, score.value_or(0), held);
        v.done = impossible ? 0.0 : progress.done;
        if (progress.next) {
            v.nextRankName = RankName(data, *progress.next);
            v.nextRankPicture = RomanRankName(*progress.next) + "_";
            std::string next = Latin1ToUtf8(v.nextRankName);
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
        } else {
            v.progressText = Tr("CareerView", "Høyeste grad");
        }
    }
    for (const std::string& key : data.LookupKeys("Badge")) {
        std::string code = Code(key);
        const TAward* won = held.Find(code);
        int level = won ? std::clamp(won->level, 0, 3) : 0;
        TAwardView badge{code,
                         BadgeAt(data, code, std::max(level, 1)),
                         "BADGE_" + code + "_" + std::to_string(std::max(level, 1)),
                         level,
                         {}};
        badge.hint = level > 0 ? badge.name + (won->when > 0 ? ", " + WonText(*won, locale) : "")
                               : Utf8ToLatin1(Fill(Tr("CareerView", "%1: ikke vunnet ennå"),
                                                   {Latin1ToUtf8(BadgeAt(data, code, 0))}));
        v.badges.push_back(badge);
    }
    for (const std::string& key : data.LookupKeys("Medal")) {
        if (key.empty() || (key[0] != '2' && key[0] != '3')) {
            continue;
        }
        const TAward* won = held.Find(key);
        std::string name = data.LookupValue("Medal", key);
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
            chosen = chosen || (u.id == id && u.chosen);
        }
        v.chosen += chosen ? 1 : 0;
        v.unlocks.push_back({id, data.LookupValue("Unlock", id), chosen});
    }
    v.status = career
                   ? Fill(Tr("CareerView", "Hentet %1"), {LocalTimeText(career->fetched, locale)})
                   : Tr("CareerView", "Karrieren er ikke hentet ennå.");
    return v;
}

std::string NextRankHint(const TPlayer& player, const std::optional<TCareer>& career,
                         const TdmPlayerData& data) {
    int rank = IntOfText(player.Rank, -1);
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
    return Utf8ToLatin1(text);
}

std::vector<std::string> NewAwards(const TCareer& before, const TCareer& now,
                                   const TdmPlayerData& data) {
    std::vector<std::string> news;
    for (const TAward& award : now.awards) {
        const TAward* was = before.Find(award.id);
        if (was != nullptr && was->level >= award.level) {
            continue;
        }
        if (!award.id.empty() && award.id[0] == '1') {
            news.push_back(BadgeAt(data, award.id, award.level));
        } else {
            news.push_back(data.LookupValue("Medal", award.id));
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
        return std::tuple(local.tm_year, local.tm_yday);
    };
    return day(fetched) == day(now);
}

std::string PromotionAlert(const TPlayer& player, const std::string& rankBefore,
                           const TdmPlayerData& data) {
    int before = IntOfText(rankBefore, -1);
    int now = IntOfText(player.Rank, -1);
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
        list += (list.empty() ? "" : ", ") + Latin1ToUtf8(award);
    }
    return Utf8ToLatin1(
        Fill(Tr("CareerView", "%1 har vunnet %2"), {Latin1ToUtf8(player.Nick), list}));
}

} // namespace tallvik
