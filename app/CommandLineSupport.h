#pragma once

// What the command line's commands share: their messages on standard error and the
// Players.ini they read.

#include <cstdint>
#include <optional>
#include <string>

namespace tallvik {

// What a message carries from the network or a file (a nick, a service's words) cannot act on
// the terminal.
void Error(const std::string& message);
// Why a path the user gave cannot be read as a file; "" when it can.
std::string PathProblem(const std::string& path);
// The Players.ini a command reads: the one given (said and false when it cannot be read), else
// the user's own.
bool SettingsPathOf(std::string& path);
// "--since": the UTC time it names (empty: the beginning of time); nothing (said) for a text
// that names none.
std::optional<std::int64_t> SinceOrSay(const std::string& since);

} // namespace tallvik
