#pragma once

#include <string>
#include <string_view>

namespace tallvik {

// The texts of the error report: what is saved to a file or mailed, its subject, and the
// dialog's caption.
struct TErrorReport {
    std::string title;
    std::string message;   // UTF-8
    std::string callStack; // lines joined by line breaks

    // "Teknisk: ", the system's name twice (the second time with its release), the message and
    // the call stack between separators; lines end in CR LF.
    std::string Build(std::string_view systemName, std::string_view systemRelease) const;
    // "Feil i programmet Tallvik - " and the message from its first "Source" on (all of it
    // when there is no "Source").
    std::string Subject() const;
    std::string Caption() const;
};

} // namespace tallvik
