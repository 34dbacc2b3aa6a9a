#include "model/NetworkNames.h"

#include "model/Latin1.h"

namespace tallvik {

std::vector<std::string> NetworkNames() {
    return {"playbf2", "bf2hub", "custom"};
}

std::string NormalNetworkName(std::string_view name) {
    for (const std::string& known : NetworkNames()) {
        if (EqualsNoCase(name, known)) {
            return known;
        }
    }
    return NetworkNames().front();
}

} // namespace tallvik
