/*
 * Renders one player's career as plain text, CSV or JSON for the command line. CareerReport builds
 * the same view the career tab uses and, when the rank is a number, the rank progress; each format
 * then reads both. WonAwards gives CSV and JSON the same list of awards won. Names held as 8-bit
 * text are turned into UTF-8 on the way out, and text and CSV pass every field through
 * PrintableUtf8.
 */
#include "presentation/CareerReport.h"

#include "model/Latin1.h"
#include "model/Numbers.h"
#include "model/Translate.h"
#include "presentation/CareerView.h"
#include "presentation/RankRules.h"

#include <nlohmann/json.hpp>

namespace tallvik {

namespace {

// The awards won, in the view's order (badges, medals, ribbons), each with its kind.
struct TWon {
    const char* kind;
    const TAwardView* view;
    const TAward* award;
};

// Keeps only the awards whose level is above zero; the pointers refer into view, so the list must
// not outlive it.
std::vector<TWon> WonAwards(const TCareerView& view, const TCareer& career) {
    std::vector<TWon> won;
    auto add = [&](const char* kind, const std::vector<TAwardView>& awards) {
        for (const TAwardView& a : awards) {
            if (a.level > 0) {
                // award is null when career.Find has no entry for the id; Csv then leaves when and
                // first empty, and Json writes 0.
                won.push_back({kind, &a, career.Find(a.id)});
            }
        }
    };
    add("badge", view.badges);
    add("medal", view.medals);
    add("ribbon", view.ribbons);
    return won;
}

std::string Text(const TPlayer& player, const TCareerView& view) {
    // Each fact becomes one line: PrintableUtf8 first, then a newline.
    auto line = [](const std::string& utf8) { return PrintableUtf8(utf8) + "\n"; };
    std::string out = line(Latin1ToUtf8(player.Nick) + " (" + player.Pid + ")");
    out += line(Fill(Tr("CareerReport", "Grad: %1"),
                     {view.rankName.empty() ? "-" : Latin1ToUtf8(view.rankName)}));
    if (!view.nextRankName.empty()) {
        out += line(Fill(Tr("CareerReport", "Neste grad: %1"), {Latin1ToUtf8(view.nextRankName)}));
    }
    if (!view.progressText.empty()) {
        out += line(view.progressText);
    }
    if (!view.missing.empty()) {
        std::string list;
        for (const std::string& badge : view.missing) {
            list += (list.empty() ? "" : ", ") + badge;
        }
        out += line(Fill(Tr("CareerView", "Mangler: %1"), {list}));
    }
    for (const std::string& condition : view.conditions) {
        out += line(condition);
    }
    // QT_TRANSLATE_NOOP only marks the captions for translation extraction and leaves them
    // untranslated; Tr translates captions[g] when the group is printed.
    const char* captions[] = {QT_TRANSLATE_NOOP("CareerReport", "Merker:"),
                              QT_TRANSLATE_NOOP("CareerReport", "Medaljer:"),
                              QT_TRANSLATE_NOOP("CareerReport", "Bånd:")};
    const std::vector<TAwardView>* groups[] = {&view.badges, &view.medals, &view.ribbons};
    for (int g = 0; g < 3; ++g) {
        std::string lines;
        for (const TAwardView& award : *groups[g]) {
            if (award.level > 0) {
                lines += line("  " + Latin1ToUtf8(award.hint));
            }
        }
        // A group with nothing won still gets its caption, followed by one indented "ingen" line.
        out += line(Tr("CareerReport", captions[g])) +
               (lines.empty() ? line("  " + Tr("CareerReport", "ingen")) : lines);
    }
    std::string chosen;
    for (const TUnlockView& unlock : view.unlocks) {
        if (unlock.chosen) {
            chosen += (chosen.empty() ? "" : ", ") + Latin1ToUtf8(unlock.name);
        }
    }
    // With the untranslated texts, 2 of 5 chosen, 3 still free and two names, this reads "Våpen å
    // låse opp: 2 av 5 valgt, 3 kan velges ennå: A, B".
    out += line(Fill(Tr("CareerReport", "Våpen å låse opp: %1 av %2 valgt"),
                     {std::to_string(view.chosen), std::to_string(view.unlocks.size())}) +
                view.freeText + (chosen.empty() ? "" : ": " + chosen));
    return out;
}

std::string Csv(const TCareerView& view, const TCareer& career, const TRankProgress* progress,
                long long score) {
    // Rows end in CRLF, and every row has the header's seven columns, left empty where a kind has
    // no value.
    std::string out = "kind,id,name,level,points,when,first\r\n";
    // Each field goes through PrintableUtf8 and then CsvField before the fields are joined with
    // commas.
    auto row = [&out](std::vector<std::string> fields) {
        std::string line;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            line += (i ? "," : "") + CsvField(PrintableUtf8(fields[i]));
        }
        out += line + "\r\n";
    };
    if (progress != nullptr) {
        // The points column holds the whole score on the rank row and the points still to go on
        // the next row.
        row({"rank", std::to_string(progress->rank), Latin1ToUtf8(view.rankName), "",
             std::to_string(score), "", ""});
        if (progress->next) {
            row({"next", std::to_string(*progress->next), Latin1ToUtf8(view.nextRankName), "",
                 std::to_string(progress->toGo), "", ""});
        }
    }
    for (const TWon& won : WonAwards(view, career)) {
        // Awards leave points empty; when and first are empty when the career has no entry for the
        // id.
        row({won.kind, won.view->id, Latin1ToUtf8(won.view->name), std::to_string(won.view->level),
             "", won.award ? std::to_string(won.award->when) : "",
             won.award ? std::to_string(won.award->first) : ""});
    }
    for (const TUnlockView& unlock : view.unlocks) {
        // For unlocks the level column carries 1 when chosen and 0 otherwise.
        row({"unlock", unlock.id, Latin1ToUtf8(unlock.name), unlock.chosen ? "1" : "0", "", "",
             ""});
    }
    return out;
}

std::string Json(const TPlayer& player, const TCareerView& view, const TCareer& career,
                 const TRankProgress* progress) {
    using nlohmann::json;
    json out = {
        {"pid", player.Pid}, {"nick", Latin1ToUtf8(player.Nick)}, {"fetched", career.fetched}};
    // rank and next start as null, so both keys are present even when the rank is unknown or
    // already the highest.
    out["rank"] = nullptr;
    out["next"] = nullptr;
    if (progress != nullptr) {
        out["rank"] = {{"id", progress->rank}, {"name", Latin1ToUtf8(view.rankName)}};
        if (progress->next) {
            out["next"] = {{"id", *progress->next},
                           {"name", Latin1ToUtf8(view.nextRankName)},
                           {"points", progress->needed},
                           {"pointsToGo", progress->toGo},
                           {"given", progress->nextIsGiven},
                           {"missingBadges", view.missing},
                           {"minutesPlayedNeeded", progress->minutesNeeded},
                           {"minutesPlayedToGo", progress->minutesToGo},
                           {"conditions", view.conditions}};
        }
    }
    json awards = json::array();
    for (const TWon& won : WonAwards(view, career)) {
        // when and first fall back to 0 when the career has no entry for the award.
        awards.push_back({{"kind", won.kind},
                          {"id", won.view->id},
                          {"name", Latin1ToUtf8(won.view->name)},
                          {"level", won.view->level},
                          {"when", won.award ? won.award->when : 0},
                          {"first", won.award ? won.award->first : 0}});
    }
    out["awards"] = awards;
    json unlocks = json::array();
    for (const TUnlockView& unlock : view.unlocks) {
        unlocks.push_back(
            {{"id", unlock.id}, {"name", Latin1ToUtf8(unlock.name)}, {"chosen", unlock.chosen}});
    }
    out["unlocks"] = {{"enlisted", career.enlisted},
                      {"officer", career.officer},
                      {"freeToChoose", career.enlisted},
                      {"list", unlocks}};
    // Text that is not UTF-8 is replaced, never a reason to fail.
    return out.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

} // namespace

std::string CareerReport(const TPlayer& player, const TCareer& career, const TdmPlayerData& data,
                         TReportFormat format) {
    TCareerView view = BuildCareerView(player, career, data);
    std::optional<TRankProgress> progress;
    // A score that cannot be read as a whole number counts as 0.
    long long score = WholeOfText(player.Score, data.Locale()).value_or(0);
    // IntOfText gives -1 for a rank that is not a number; progress then stays empty, so Csv leaves
    // out the rank rows and Json writes null.
    if (int rank = IntOfText(player.Rank, -1); rank >= 0) {
        progress = RankProgressOf(rank, score, career, player.SecondsPlayed);
    }
    // Text is handled after the switch, so any other format value also yields the text report.
    switch (format) {
    case TReportFormat::Csv:
        return Csv(view, career, progress ? &*progress : nullptr, score);
    case TReportFormat::Json:
        return Json(player, view, career, progress ? &*progress : nullptr);
    case TReportFormat::Text:
        break;
    }
    return Text(player, view);
}

} // namespace tallvik
