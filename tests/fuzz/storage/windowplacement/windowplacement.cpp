// Any bytes as the stored window placement: a decision is made, and a rectangle it gives
// back is a proper one.
#include "storage/TWindowPlacement.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace tallvik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string text = "[Formstate]\n";
    text.append(reinterpret_cast<const char*>(bytes), size);
    TIniDocument document = TIniDocument::Parse(text);
    auto decision = TWindowPlacement::Decide(document, 96, {10, 20, 800, 600});
    if (decision && decision->rect && decision->rect->left >= decision->rect->right) {
        std::abort();
    }
    return 0;
}
