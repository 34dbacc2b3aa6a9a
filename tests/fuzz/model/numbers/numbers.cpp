// Any bytes as a figure: read as whole and decimal numbers in both decimal-separator
// locales and written back; reading agrees with itself and formats are well formed.
#include "model/Numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace tallvik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    auto i32 = ParseInt32(text);
    auto i64 = ParseInt64(text);
    if (i32 && (!i64 || *i64 != *i32)) {
        std::abort(); // a 32-bit number is a 64-bit number too
    }
    if (i64) {
        std::string duration = DurationText(*i64);
        if (duration.empty() || duration.size() > 32) {
            std::abort();
        }
    }
    for (const TLocale& locale : {TLocale::WithDecimalComma(), TLocale::WithDecimalPoint()}) {
        IsNumberText(text, locale);
        auto value = ParseFloat(text, locale);
        if (value && std::isfinite(*value) && std::fabs(*value) < 1e15) {
            std::string fixed = FormatFixed(*value, 2, locale);
            auto back = ParseFloat(fixed, locale);
            // Half a hundredth, plus what a double cannot tell apart at that size.
            double tolerance = 0.005 + 4 * std::fabs(*value) * 2.3e-16;
            if (!back || std::fabs(*back - *value) > tolerance) {
                std::abort(); // "%2.2f" reads back as the same figure
            }
            FormatThousands(*value, locale);
        }
        LocaliseDecimal(text, locale);
    }
    return 0;
}
