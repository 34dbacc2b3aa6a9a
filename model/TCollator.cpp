/*
 * Orders 8-bit names by widening each byte to its code point and comparing the wide strings.
 * Compare goes through the virtual SortKey, so a subclass that overrides SortKey changes both.
 */
#include "model/TCollator.h"

namespace tallvik {

std::wstring TCollator::Widen(std::string_view text) {
    std::wstring w(text.size(), L'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        w[i] = static_cast<wchar_t>(c == 0 ? 1 : c);
    }
    return w;
}

std::wstring TCollator::SortKey(std::string_view text) const {
    return Widen(text);
}

int TCollator::Compare(std::string_view a, std::string_view b) const {
    int c = SortKey(a).compare(SortKey(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace tallvik
