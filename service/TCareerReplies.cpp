/*
 * Parses the stats service's tab-separated reply frames for a player's awards and unlocks into a
 * career. Blocks checks the status line and splits the rest into header blocks with their data
 * rows, up to the closing line. BlockOf finds a block by its column names, so columns may come in
 * any order. ReadAwardsReply builds the awards, and ReadUnlocksReply then adds the unlock counts
 * and states to that career.
 */
#include "service/TCareerReplies.h"

#include "model/Latin1.h"
#include "model/Numbers.h"
#include "model/Translate.h"

#include <vector>

namespace tallvik {

namespace {

// A header line and the data lines under it.
struct TBlock {
    std::vector<std::string_view> header; // without the leading "H"
    std::vector<std::vector<std::string_view>> rows;
};

// The frame's blocks, or the reason it is none.
std::optional<std::vector<TBlock>> Blocks(std::string_view reply, std::string& problem) {
    std::vector<std::string_view> lines = SplitLines(reply);
    if (lines.empty()) {
        problem = Tr("TCareerReplies", "svaret er tomt");
        return std::nullopt;
    }
    // "O", or "E" and the service's error code after a tab ("E\t107").
    std::string_view status = Trim(SplitFields(lines.front(), '\t').front());
    if (status == "E") {
        // The service's own word: the last field of its error line.
        std::string message;
        // The error text comes from the third line only when the reply has one; otherwise a
        // generic message is used.
        if (lines.size() > 2) {
            std::vector<std::string_view> fields = SplitFields(lines[2], '\t');
            message = Latin1ToUtf8(Trim(fields.back()));
        }
        problem = message.empty() ? Tr("TCareerReplies", "tjenesten svarte med en feil") : message;
        return std::nullopt;
    }
    if (status != "O") {
        problem = Tr("TCareerReplies", "svaret er ikke i tjenestens format");
        return std::nullopt;
    }
    std::vector<TBlock> blocks;
    bool closed = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string_view> fields = SplitFields(lines[i], '\t');
        std::string_view kind = Trim(fields.front());
        fields.erase(fields.begin());
        if (kind == "H") {
            blocks.push_back({fields, {}});
        } else if (kind == "D") {
            // A data row must follow a header and have as many fields as it, so the column indexes
            // that BlockOf finds are always in range for every row.
            if (blocks.empty() || fields.size() != blocks.back().header.size()) {
                problem = Fill(Tr("TCareerReplies", "linje %1 passer ikke til overskriften"),
                               {std::to_string(i + 1)});
                return std::nullopt;
            }
            blocks.back().rows.push_back(fields);
        } else if (kind == "$") {
            closed = true;
            break;
        } else if (!Trim(lines[i]).empty()) {
            problem = Fill(Tr("TCareerReplies", "linje %1 er ukjent"), {std::to_string(i + 1)});
            return std::nullopt;
        }
    }
    // Without the closing line the reply counts as cut off, even when every block read cleanly.
    if (!closed) {
        problem = Tr("TCareerReplies", "svaret er kuttet av");
        return std::nullopt;
    }
    return blocks;
}

// The block whose header starts with these names, their places in it; nothing when absent.
const TBlock* BlockOf(const std::vector<TBlock>& blocks, std::initializer_list<const char*> names,
                      std::vector<std::size_t>& columns) {
    for (const TBlock& block : blocks) {
        // columns is reset for each block, so after a miss it holds partial matches; callers use
        // it only when a block is returned.
        columns.clear();
        for (const char* name : names) {
            for (std::size_t c = 0; c < block.header.size(); ++c) {
                if (EqualsNoCase(Trim(block.header[c]), name)) {
                    columns.push_back(c);
                    break;
                }
            }
        }
        // Each name takes the first header column that matches it; a block qualifies only when
        // every name was found.
        if (columns.size() == names.size()) {
            return &block;
        }
    }
    return nullptr;
}

std::optional<std::int64_t> Whole(std::string_view text) {
    std::string_view t = Trim(text);
    if (t.empty() || t.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return ParseInt64(t);
}

// A time the service joins from its rounds: empty where the round is gone (not known: 0).
std::optional<std::int64_t> TimeOf(std::string_view text) {
    // An empty field reads as 0, meaning unknown; any other text must be a whole number.
    return Trim(text).empty() ? std::optional<std::int64_t>(0) : Whole(text);
}

bool IsCode(std::string_view text) {
    return !text.empty() && text.size() <= 16 &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

TCareerRead ReadAwardsReply(std::string_view reply) {
    TCareerRead read;
    std::optional<std::vector<TBlock>> blocks = Blocks(reply, read.problem);
    if (!blocks) {
        return read;
    }
    std::vector<std::size_t> c;
    const TBlock* awards = BlockOf(*blocks, {"award", "level", "when", "first"}, c);
    if (awards == nullptr) {
        read.problem = Tr("TCareerReplies", "svaret har ingen liste over utmerkelser");
        return read;
    }
    TCareer career;
    for (const auto& row : awards->rows) {
        std::string_view id = Trim(row[c[0]]);
        std::optional<std::int64_t> level = Whole(row[c[1]]);
        std::optional<std::int64_t> when = TimeOf(row[c[2]]);
        std::optional<std::int64_t> first = TimeOf(row[c[3]]);
        // Levels above a million are refused, so the cast to int below cannot overflow.
        if (!IsCode(id) || !level || !when || !first || *level > 1000000) {
            read.problem = Fill(Tr("TCareerReplies", "utmerkelsen «%1» har ugyldige tall"),
                                {Latin1ToUtf8(id)});
            return read;
        }
        // A badge comes as one row per level reached: the highest level is the badge's, and
        // when its basic level was won is when it was first won.
        TAward* known = nullptr;
        // The loop keeps the last award with this id. Ids are unique in the list, so it is the
        // only one.
        for (TAward& award : career.awards) {
            known = award.id == id ? &award : known;
        }
        if (known == nullptr) {
            TAward award{std::string(id), static_cast<int>(*level), *when, *first};
            // For an id starting with '1' whose first row is level 1 with first 0, that row's time
            // becomes the first-won time.
            if (id.front() == '1' && *level == 1 && *first == 0) {
                award.first = *when;
            }
            career.awards.push_back(award);
            continue;
        }
        // Example: rows (100, 1, 500, 0) and (100, 2, 900, 0) give level 2, when 900, first 500,
        // in either order.
        if (*level == 1 && id.front() == '1') {
            known->first = *when;
        }
        if (*level >= known->level) {
            known->level = static_cast<int>(*level);
            known->when = *when;
        }
    }
    read.career = std::move(career);
    return read;
}

std::string ReadUnlocksReply(std::string_view reply, TCareer& career) {
    std::string problem;
    std::optional<std::vector<TBlock>> blocks = Blocks(reply, problem);
    if (!blocks) {
        return problem;
    }
    std::vector<std::size_t> c;
    const TBlock* counts = BlockOf(*blocks, {"enlisted", "officer"}, c);
    std::vector<std::size_t> u;
    const TBlock* unlocks = BlockOf(*blocks, {"id", "state"}, u);
    // Exactly one counts row is required, since its two values apply to the whole career.
    if (counts == nullptr || unlocks == nullptr || counts->rows.size() != 1) {
        return Tr("TCareerReplies", "svaret har ingen liste over våpen å låse opp");
    }
    std::optional<std::int64_t> enlisted = Whole(counts->rows[0][c[0]]);
    std::optional<std::int64_t> officer = Whole(counts->rows[0][c[1]]);
    // Counts above 1000 are refused, which keeps the int casts below in range.
    if (!enlisted || !officer || *enlisted > 1000 || *officer > 1000) {
        return Tr("TCareerReplies", "antallet våpen å låse opp er ugyldig");
    }
    std::vector<TUnlock> list;
    for (const auto& row : unlocks->rows) {
        std::string_view id = Trim(row[u[0]]);
        std::string_view state = Trim(row[u[1]]);
        if (!IsCode(id) || (state != "s" && state != "n")) {
            return Fill(Tr("TCareerReplies", "våpenet «%1» har en ugyldig tilstand"),
                        {Latin1ToUtf8(id)});
        }
        list.push_back({std::string(id), state == "s"});
    }
    // The career is changed only after every row has been checked, so a refused reply leaves it as
    // it was.
    career.enlisted = static_cast<int>(*enlisted);
    career.officer = static_cast<int>(*officer);
    career.unlocks = std::move(list);
    return "";
}

} // namespace tallvik
