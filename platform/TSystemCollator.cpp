/*
 * Wraps a POSIX collation locale so that text sorts by that locale's rules: the constructor opens
 * the locale, SortKey turns text into a wide key through it, and the destructor frees it.
 */
#include "platform/TSystemCollator.h"

#include <locale.h>
#include <wchar.h>

namespace tallvik::platform {

TSystemCollator::TSystemCollator(const std::string& localeName) {
    locale_t locale = newlocale(LC_COLLATE_MASK, localeName.c_str(), nullptr);
    if (locale == nullptr) {
        locale = newlocale(LC_COLLATE_MASK, "C", nullptr);
    }
    locale_ = locale;
}

TSystemCollator::~TSystemCollator() {
    if (locale_ != nullptr) {
        freelocale(static_cast<locale_t>(locale_));
    }
}

std::wstring TSystemCollator::SortKey(std::string_view text) const {
    if (locale_ == nullptr) {
        return TCollator::SortKey(text);
    }
    auto locale = static_cast<locale_t>(locale_);
    std::wstring w = Widen(text);
    // A null buffer with size 0 only measures, so n is the key's length without its terminator.
    std::size_t n = wcsxfrm_l(nullptr, w.c_str(), 0, locale);
    std::wstring key(n + 1, L'\0');
    wcsxfrm_l(key.data(), w.c_str(), n + 1, locale);
    key.resize(n);
    return key;
}

} // namespace tallvik::platform
