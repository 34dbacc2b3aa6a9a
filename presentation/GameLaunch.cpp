#include "presentation/GameLaunch.h"

#include "presentation/MapPacks.h"

namespace tallvik {

namespace {

std::string Start(int pack) {
    return pack == gpSF ? " +menu 1 +fullscreen 1 +modPath mods/xpack +ignoreAsserts 1"
                        : " +menu 1 +fullscreen 1";
}

std::string Login(const std::string& user, const std::string& password) {
    return " +playerName " + user + " +playerPassword " + password;
}

} // namespace

std::string JoinCommandLine(int pack, const std::string& user, const std::string& password,
                            const std::string& serverAddress) {
    std::size_t colon = serverAddress.find(':');
    std::string host = serverAddress.substr(0, colon);
    std::string port = colon == std::string::npos ? "" : serverAddress.substr(colon + 1);
    return Start(pack) + Login(user, password) + " +joinServer " + host +
           (port.empty() ? "" : " +port " + port) + " +restart";
}

std::string MenuCommandLine(int pack, const std::string& user, const std::string& password) {
    return Start(pack) + Login(user, password) + " +restart";
}

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
    std::vector<std::string> arguments;
    std::string current;
    for (char c : commandLine) {
        if (c == ' ') {
            if (!current.empty()) {
                arguments.push_back(current);
                current.clear();
            }
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) {
        arguments.push_back(current);
    }
    return arguments;
}

std::string SpecialForcesMissingMessage() {
    return "Yeah right, in your dreams...!\r\n"
           "Du m\xE5 jo f\xF8rst kj\xF8pe \"Special Forces\" din \"ZIVO\" j\xE6vel!\r\n"
           "\r\n"
           "Go get your knitting...!";
}

std::string GameNotFoundMessage(const std::string& whereLooked) {
    return "Fant ikke Battlefield 2. Programmet ble lett etter i " + whereLooked + ".";
}

} // namespace tallvik
