/*
 * Builds the game's command line for joining a server or for starting at the menu, checks a server
 * address before it may be put on that line, and splits a line into arguments the way the game
 * does. GameArguments builds either line with marker words in place of the login, splits it at
 * spaces, and then swaps the markers for the real name and password. A space inside the name or
 * password therefore never creates an extra argument. The message helpers return texts for the
 * user; all but GameNotFoundMessage are converted to Latin-1.
 */
#include "presentation/GameLaunch.h"

#include "model/Latin1.h"
#include "model/Translate.h"

#include "presentation/MapPacks.h"

#include <algorithm>
#include <string_view>

namespace tallvik {

namespace {

std::string Start(int pack) {
    // Pack gpSF adds its mod path and ignoreAsserts, and every other pack gets only menu and
    // fullscreen. Both begin with a space so the parts can be joined directly.
    return pack == gpSF ? " +menu 1 +fullscreen 1 +modPath mods/xpack +ignoreAsserts 1"
                        : " +menu 1 +fullscreen 1";
}

std::string Login(const std::string& user, const std::string& password) {
    // Name and password go in unquoted, so a space inside either one would become a separate word
    // once the line is split. GameArguments uses this only with its single-word markers.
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

bool IsJoinableServerAddress(const std::string& serverAddress) {
    std::size_t colon = serverAddress.find(':');
    std::string_view host = std::string_view(serverAddress).substr(0, colon);
    std::string_view port = colon == std::string::npos
                                ? std::string_view()
                                : std::string_view(serverAddress).substr(colon + 1);
    // ASCII only, whatever the locale says about other letters.
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    auto hostChar = [&](char c) {
        return digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-';
    };
    // The whole host may have at most 253 characters, each an ASCII letter, digit, dot or hyphen.
    if (host.empty() || host.size() > 253 || !std::all_of(host.begin(), host.end(), hostChar)) {
        return false;
    }
    // A host name or an address: labels of letters, digits and inner hyphens, so nothing the
    // game could read as an option ("-", "-1.2.3.4") reaches it.
    for (std::size_t start = 0; start <= host.size();) {
        std::size_t dot = std::min(host.find('.', start), host.size());
        std::string_view label = host.substr(start, dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
            return false;
        }
        start = dot + 1;
    }
    if (port.empty()) {
        return true; // the game's own port
    }
    // Five digits at most keeps stoi well inside int range, so it cannot throw. "0" and "99999"
    // are then rejected by the range check.
    if (port.size() > 5 || !std::all_of(port.begin(), port.end(), digit)) {
        return false;
    }
    int number = std::stoi(std::string(port));
    return number >= 1 && number <= 65535;
}

std::string MenuCommandLine(int pack, const std::string& user, const std::string& password) {
    return Start(pack) + Login(user, password) + " +restart";
}

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
    std::vector<std::string> arguments;
    std::string current;
    for (char c : commandLine) {
        // Only the space character splits, so tabs stay inside a word. Runs of spaces and leading
        // or trailing spaces produce no empty arguments.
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

std::vector<std::string> GameArguments(int pack, const std::string& user,
                                       const std::string& password,
                                       const std::string& serverAddress,
                                       const std::string& serverPassword) {
    // The line with stand-ins for the login, split, and the stand-ins replaced whole.
    const std::string name = "\x01name", secret = "\x01password";
    // The markers begin with \x01 and hold no space, so after splitting each one is a whole
    // argument that can be replaced. A user name with spaces then stays one argument.
    std::vector<std::string> arguments = SplitCommandLine(
        serverAddress.empty() ? MenuCommandLine(pack, name, secret)
                              : JoinCommandLine(pack, name, secret, serverAddress));
    for (std::string& argument : arguments) {
        if (argument == name) {
            argument = user;
        } else if (argument == secret) {
            argument = password;
        }
    }
    if (!serverAddress.empty() && !serverPassword.empty() && !arguments.empty()) {
        // Inserted before the last argument, which is "+restart" on the join line. An empty server
        // password or the menu line adds nothing.
        arguments.insert(arguments.end() - 1, {"+password", serverPassword});
    }
    return arguments;
}

std::string SpecialForcesMissingMessage() {
    return Utf8ToLatin1(Tr("GameLaunch", "Yeah right, in your dreams...!\r\n"
                                         "Du må jo først kjøpe \"Special Forces\" din \"ZIVO\" "
                                         "jævel!\r\n\r\nGo get your knitting...!"));
}

std::string CannotJoinMessage(const std::string& nick) {
    // The pattern is converted to Latin-1 before filling, so the nick goes in as 8-bit text
    // without conversion.
    return Fill(Utf8ToLatin1(Tr("GameLaunch",
                                "Kan ikke bli med på serveren til %1: serveren har ingen gyldig "
                                "adresse.")),
                {nick});
}

std::string GameNotFoundMessage(const std::string& whereLooked) {
    return Fill(Tr("GameLaunch", "Fant ikke Battlefield 2. Programmet ble lett etter i %1."),
                {whereLooked});
}

} // namespace tallvik
