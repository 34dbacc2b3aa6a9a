#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallvik {

// One pattern of the pattern file: a PCRE expression with named groups "(?P<name>…)".
// The expression is compiled on first use and remembers the result of its last run.
class TRegExClass {
public:
    TRegExClass(std::string expression, bool singleLine);
    ~TRegExClass();
    TRegExClass(const TRegExClass&) = delete;
    TRegExClass& operator=(const TRegExClass&) = delete;

    const std::string& Expression() const { return expression_; }
    bool SingleLine() const { return singleLine_; }
    // The names of the named groups, in the order they stand in the expression.
    const std::vector<std::string>& GroupNames() const { return groupNames_; }
    // The first group's name (empty when there is none).
    std::string Label() const { return groupNames_.empty() ? std::string() : groupNames_[0]; }

    // Searches the subject for the first non-empty match. Returns false when there is none
    // (a page so tangled that the search gives up counts as no match). Throws TallvikError
    // when the expression does not compile.
    bool Match(std::string_view subject);
    // After a successful Match: the text of the group at that position of GroupNames, or
    // nothing when the group did not take part in the match as far as it got.
    const std::optional<std::string>& GroupText(std::size_t index) const;

    // Every name between "(?P<" (any letter case) and the next ">", left to right.
    static std::vector<std::string> ReadGroupNames(std::string_view expression);

private:
    void Compile();

    std::string expression_;
    bool singleLine_;
    std::vector<std::string> groupNames_;
    std::vector<std::optional<std::string>> groupTexts_;
    std::vector<int> groupNumbers_; // by GroupNames position; negative for an unknown name
    struct Compiled;
    std::unique_ptr<Compiled> compiled_;
};

} // namespace tallvik
