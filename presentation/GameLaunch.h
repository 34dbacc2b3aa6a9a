#pragma once

// How the game is started, without Qt: its command lines and how they are split into
// arguments.

#include <string>
#include <vector>

namespace tallvik {

// The four command lines: joining a server (address "host:port") or starting in the menu,
// with the Special Forces mod path for pack 1. Each begins with a space; the login goes in as
// typed, unquoted.
std::string JoinCommandLine(int pack, const std::string& user, const std::string& password,
                            const std::string& serverAddress);
std::string MenuCommandLine(int pack, const std::string& user, const std::string& password);

// The arguments the game sees: the line split at spaces, as the game splits its command line.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// Shown when a friend plays a Special Forces map and the expansion is not installed.
std::string SpecialForcesMissingMessage();

// Shown when the game cannot be found, naming where it was looked for.
std::string GameNotFoundMessage(const std::string& whereLooked);

} // namespace tallvik
