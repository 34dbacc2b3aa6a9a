#pragma once

#include <string>
#include <vector>

namespace tallvik::platform {

// The operating system as the error report names it ("Debian GNU/Linux 12 (bookworm)").
std::string SystemName();
// Its release ("Linux 6.1.0-18-amd64").
std::string SystemRelease();

// Hands one mail to the user's mail program with its compose window shown (xdg-email, or the
// command in TALLVIK_MAIL_COMMAND), without waiting for it. False when it could not be started.
bool ComposeMail(const std::string& to, const std::string& subject, const std::string& body);

// Opens an address or a file with the system's handler (xdg-open, or TALLVIK_OPEN_COMMAND),
// without waiting for it. False when it could not be started.
bool OpenWithSystem(const std::string& target);

// Starts a program with its arguments, without a shell, in the working folder when one is
// given, and does not wait for it: its end is collected when it comes, so it leaves no zombie.
// Its process id, or -1 when it could not be started.
int StartProgram(const std::vector<std::string>& arguments, const std::string& workingFolder = {});

} // namespace tallvik::platform
