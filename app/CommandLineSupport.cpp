#include "app/CommandLineSupport.h"

#include "model/Latin1.h"
#include "model/Translate.h"
#include "platform/DataFolder.h"
#include "presentation/HistoryFigures.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <system_error>
#include <unistd.h>

namespace tallvik {

// What a message carries from the network or a file (a nick, a service's words) cannot act on
// the terminal.
void Error(const std::string& message) {
    std::fprintf(stderr, "tallvik: %s\n", PrintableUtf8(message).c_str());
}

// Why a path the user gave cannot be read as a file; "" when it can. Never throws: a name too
// long or a folder the user may not enter is a reason like any other.
std::string PathProblem(const std::string& path) {
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        return Fill(Tr("TCommandLine", "kan ikke lese %1 (%2)"), {path, error.message()});
    }
    if (!std::filesystem::exists(status)) {
        return Fill(Tr("TCommandLine", "%1 finnes ikke"), {path});
    }
    if (std::filesystem::is_directory(status)) {
        return Fill(Tr("TCommandLine", "kan ikke lese %1 (%2)"),
                    {path, std::make_error_code(std::errc::is_a_directory).message()});
    }
    // There, but not to be opened (its permissions): it cannot be read either.
    if (int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); fd >= 0) {
        close(fd);
    } else {
        return Fill(Tr("TCommandLine", "kan ikke lese %1 (%2)"),
                    {path, std::generic_category().message(errno)});
    }
    return "";
}

// The Players.ini a command reads: the one given (said and false when it cannot be read), else
// the user's own.
bool SettingsPathOf(std::string& path) {
    if (path.empty()) {
        path = platform::SettingsFilePath();
        return true;
    }
    if (std::string problem = PathProblem(path); !problem.empty()) {
        Error(problem);
        return false;
    }
    return true;
}

std::optional<std::int64_t> SinceOrSay(const std::string& since) {
    if (since.empty()) {
        return std::numeric_limits<std::int64_t>::min();
    }
    std::optional<std::int64_t> from =
        SinceOf(since, static_cast<std::int64_t>(std::time(nullptr)));
    if (!from) {
        Error(Fill(
            Tr("TCommandLine", "ukjent tid «%1»; 30d, 12h, 2w, 1y eller en dato som 2026-11-01"),
            {since}));
    }
    return from;
}

} // namespace tallvik
