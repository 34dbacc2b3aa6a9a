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

// A server address the game can be sent to: a host name or IPv4 address (letters, digits, "."
// and "-"), optionally ":" and a port of 1 to 65535. Anything else could add words to the
// game's command line.
bool IsJoinableServerAddress(const std::string& serverAddress);

// The arguments the game sees: the line split at spaces, as the game splits its command line.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// The arguments of a game start as it is launched: the join line (or, without a server address,
// the menu line) split at spaces, except the login's name and password, which stay one argument
// each whatever they hold, so "Ola Nordmann" is one name. A server's own password (joining a
// server that has one) follows the server as "+password" and one argument.
std::vector<std::string> GameArguments(int pack, const std::string& user,
                                       const std::string& password,
                                       const std::string& serverAddress,
                                       const std::string& serverPassword = {});

// Shown when a friend plays a Special Forces map and the expansion is not installed.
std::string SpecialForcesMissingMessage();

// Shown when a friend is online on a server whose address cannot be joined.
std::string CannotJoinMessage(const std::string& nick);

// Shown when the game cannot be found, naming where it was looked for.
std::string GameNotFoundMessage(const std::string& whereLooked);

} // namespace tallvik
