// Any bytes as Players.ini: reading, saving and reading again gives the same document.
#include "storage/TIniDocument.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace tallvik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(bytes), size);
    TIniDocument first = TIniDocument::Parse(input);
    std::string saved = first.Serialize();
    TIniDocument second = TIniDocument::Parse(saved);
    if (second.Serialize() != saved || second.ReadSections() != first.ReadSections()) {
        std::abort();
    }
    return 0;
}
