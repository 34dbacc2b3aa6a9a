#pragma once

#include "model/TCollator.h"

#include <string>

namespace tallvik::platform {

// Names ordered by the system's collation of a locale (e.g. "nb_NO.UTF-8": Z, Æ, Ø, Å).
class TSystemCollator : public TCollator {
public:
    // A locale name the system does not know falls back to code-point order ("C").
    explicit TSystemCollator(const std::string& localeName);
    ~TSystemCollator() override;
    TSystemCollator(const TSystemCollator&) = delete;
    TSystemCollator& operator=(const TSystemCollator&) = delete;

    std::wstring SortKey(std::string_view text) const override;

private:
    void* locale_ = nullptr; // the system's locale handle
};

} // namespace tallvik::platform
