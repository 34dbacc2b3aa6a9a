/*
 * Wraps one 8-bit PCRE2 expression. The constructor reads the group names from the text. The first
 * Match compiles the code and sets up the JIT, the match data and the limits. Each Match then
 * replaces the stored group texts that GroupText returns, kept by position in GroupNames.
 */
#include "model/TRegExClass.h"

#include "model/Latin1.h"
#include "model/TallvikError.h"

// Selects the 8-bit code unit functions; the define must come before the header.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace tallvik {

namespace {

// Bounds the backtracking of the lazy "(.+?)" chains on a hostile page; a real page matches
// within a small fraction of this.
constexpr uint32_t kMatchLimit = 20'000'000;
constexpr uint32_t kDepthLimit = 100'000;

} // namespace

// The pcre2 free functions accept null, so an object that was only partly built can still be
// destroyed.
struct TRegExClass::Compiled {
    pcre2_code* code = nullptr;
    pcre2_match_data* matchData = nullptr;
    pcre2_match_context* context = nullptr;
    ~Compiled() {
        pcre2_match_context_free(context);
        pcre2_match_data_free(matchData);
        pcre2_code_free(code);
    }
};

TRegExClass::TRegExClass(std::string expression, bool singleLine)
    : expression_(std::move(expression)), singleLine_(singleLine),
      groupNames_(ReadGroupNames(expression_)), groupTexts_(groupNames_.size()) {}

TRegExClass::~TRegExClass() = default;

std::vector<std::string> TRegExClass::ReadGroupNames(std::string_view expression) {
    std::vector<std::string> names;
    std::size_t hit = FindNoCase(expression, "(?P<");
    while (hit != std::string_view::npos) {
        std::size_t start = hit + 4;
        std::size_t end = expression.find('>', start);
        if (end == std::string_view::npos) {
            break;
        }
        names.emplace_back(expression.substr(start, end - start));
        hit = FindNoCase(expression, "(?P<", hit + 1);
    }
    return names;
}

void TRegExClass::Compile() {
    auto compiled = std::make_unique<Compiled>();
    int error = 0;
    PCRE2_SIZE offset = 0;
    uint32_t options = singleLine_ ? PCRE2_DOTALL : 0;
    compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(expression_.data()),
                                   expression_.size(), options, &error, &offset, nullptr);
    // compiled_ is set only after success. A bad pattern leaves it empty, so every later Match
    // tries again and throws again.
    if (compiled->code == nullptr) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        throw TallvikError("Invalid pattern \"" + Label() + "\" at " + std::to_string(offset) +
                           ": " + reinterpret_cast<const char*>(message));
    }
    // The JIT makes the lazy chains over a large page several times faster; without it the
    // interpreter gives the same results.
    pcre2_jit_compile(compiled->code, PCRE2_JIT_COMPLETE);
    // The match data is sized from the pattern, so it has room for every group and pcre2_match
    // does not return 0.
    compiled->matchData = pcre2_match_data_create_from_pattern(compiled->code, nullptr);
    compiled->context = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(compiled->context, kMatchLimit);
    pcre2_set_depth_limit(compiled->context, kDepthLimit);
    groupNumbers_.clear();
    // A name PCRE2 does not know maps to a negative number, which Match skips.
    for (const auto& name : groupNames_) {
        groupNumbers_.push_back(pcre2_substring_number_from_name(
            compiled->code, reinterpret_cast<PCRE2_SPTR>(name.c_str())));
    }
    compiled_ = std::move(compiled);
}

bool TRegExClass::Match(std::string_view subject) {
    if (!compiled_) {
        Compile();
    }
    // The texts are reset before each run, so a failed match leaves nothing from the previous one.
    for (auto& t : groupTexts_) {
        t.reset();
    }
    // PCRE2_NOTEMPTY rejects empty matches, so the search goes on to the first non-empty one.
    int rc =
        pcre2_match(compiled_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(),
                    0, PCRE2_NOTEMPTY, compiled_->matchData, compiled_->context);
    if (rc <= 0) {
        return false; // no match, or the search gave up
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(compiled_->matchData);
    // rc is one more than the highest group that was set. For example, rc 3 means groups 1 and 2
    // may hold text, and higher groups stay nothing.
    int captured = rc - 1;
    for (std::size_t i = 0; i < groupNames_.size(); ++i) {
        int number = groupNumbers_[i];
        if (number < 0 || number > captured) {
            continue;
        }
        PCRE2_SIZE b = ovector[2 * number];
        PCRE2_SIZE e = ovector[2 * number + 1];
        // An unset group at or below that number gives an empty string, not nothing.
        groupTexts_[i] = b == PCRE2_UNSET ? std::string() : std::string(subject.substr(b, e - b));
    }
    return true;
}

const std::optional<std::string>& TRegExClass::GroupText(std::size_t index) const {
    // An index out of range returns a shared empty value instead of failing.
    static const std::optional<std::string> none;
    return index < groupTexts_.size() ? groupTexts_[index] : none;
}

} // namespace tallvik
