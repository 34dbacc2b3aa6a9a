// Any bytes as an animated cursor: refused with the program's error, or parsed into frames
// and steps that all lie inside the file.
#include "model/TallvikError.h"
#include "presentation/TAniCursorFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace tallvik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(bytes), size);
    try {
        TAniCursorFile file = TAniCursorFile::Parse(input);
        for (std::string_view frame : file.Frames()) {
            if (frame.data() < input.data() || frame.data() + frame.size() > input.data() + size) {
                std::abort();
            }
        }
        for (const auto& step : file.Steps()) {
            if (step.frame >= file.Frames().size() || step.jiffies == 0) {
                std::abort();
            }
        }
    } catch (const TallvikError&) {
    }
    return 0;
}
