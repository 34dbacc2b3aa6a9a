#pragma once

#include <string>
#include <vector>

namespace tallvik::platform {

// The operating system as the error report names it ("Debian GNU/Linux 12 (bookworm)").
std::string SystemName();
// Its release ("Linux 6.1.0-18-amd64").
std::string SystemRelease();

// Hands one mail to the user's mail program with its compose window shown (xdg-email, or the
// command in TALLVIK_MAIL_COMMAND). False when no mail program took it.
bool ComposeMail(const std::string& to, const std::string& subject, const std::string& body);

// Opens an address or a file with the system's handler (xdg-open, or TALLVIK_OPEN_COMMAND).
bool OpenWithSystem(const std::string& target);

// Runs a program with its arguments, without a shell, and waits for it; its exit status, or
// -1 when it could not be started.
int RunProgram(const std::vector<std::string>& arguments);

} // namespace tallvik::platform
