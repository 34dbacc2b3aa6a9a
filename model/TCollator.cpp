#include "model/TCollator.h"

#include <cwchar>
#include <locale.h>
#include <wchar.h>

namespace tallvik {

namespace {

// Latin-1 bytes are the first 256 code points, so widening is a plain copy.
std::wstring Widen(std::string_view text) {
    std::wstring w(text.size(), L'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        w[i] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
    }
    // A NUL inside the text would end the comparison early; fold it to the lowest other code.
    for (auto& c : w) {
        if (c == L'\0') {
            c = 1;
        }
    }
    return w;
}

} // namespace

struct TCollator::Impl {
    locale_t locale = nullptr;
};

TCollator::TCollator(const std::string& localeName) : impl_(std::make_unique<Impl>()) {
    impl_->locale = newlocale(LC_COLLATE_MASK, localeName.c_str(), nullptr);
    if (impl_->locale == nullptr) {
        impl_->locale = newlocale(LC_COLLATE_MASK, "C", nullptr);
    }
}

TCollator::~TCollator() {
    if (impl_->locale != nullptr) {
        freelocale(impl_->locale);
    }
}

int TCollator::Compare(std::string_view a, std::string_view b) const {
    return wcscoll_l(Widen(a).c_str(), Widen(b).c_str(), impl_->locale);
}

std::wstring TCollator::SortKey(std::string_view text) const {
    std::wstring w = Widen(text);
    std::size_t n = wcsxfrm_l(nullptr, w.c_str(), 0, impl_->locale);
    std::wstring key(n + 1, L'\0');
    wcsxfrm_l(key.data(), w.c_str(), n + 1, impl_->locale);
    key.resize(n);
    return key;
}

} // namespace tallvik
