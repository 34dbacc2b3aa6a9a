/*
 * Keeps one process-wide translation hook and serves each text through it, or returns the text
 * unchanged when no hook is set. Fill then puts values into the %1 to %9 places of a text in a
 * single left-to-right pass.
 */
#include "model/Translate.h"

#include <atomic>

namespace tallvik {

namespace {

std::atomic<TranslateHook> g_hook{nullptr};

} // namespace

void SetTranslateHook(TranslateHook hook) {
    g_hook = hook;
}

std::string Tr(const char* context, const char* text) {
    // The hook is loaded once into a local, so the test and the call use the same value even if
    // another thread sets a new hook in between.
    TranslateHook hook = g_hook;
    return hook ? hook(context, text) : std::string(text);
}

std::string Fill(const std::string& text, std::initializer_list<std::string> values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only %1 to %9 with a matching value are replaced: "%3" given two values, "%0" or a
        // trailing "%" is copied as written.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
            static_cast<std::size_t>(text[i + 1] - '1') < values.size()) {
            out += *(values.begin() + (text[i + 1] - '1'));
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace tallvik
