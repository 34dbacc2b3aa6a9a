/*
 * Finds an installed Battlefield 2 and starts it. On Windows, FindGame reads the install folder
 * from the registry. Elsewhere it reads a Wine prefix's system.reg text file, tracks the current
 * section, takes InstallDir from the game's key in either registry view, and maps that
 * drive-letter path into the prefix; there the result counts as found only when BF2.exe exists.
 * StartGame runs the executable directly on Windows or through wine elsewhere, with the game
 * folder as working folder.
 */
#include "platform/GameInstall.h"

#include "model/Latin1.h"
#include "platform/SystemInfo.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#endif

namespace tallvik::platform {

namespace {

// Key names as they read after unescaping, with single backslashes; the expansion's key is the
// game's key plus the suffix.
const char kGameKey[] = "Software\\Electronic Arts\\EA Games\\Battlefield 2";
const char kGameKey64[] = "Software\\Wow6432Node\\Electronic Arts\\EA Games\\Battlefield 2";
const char kExpansionSuffix[] = " Special Forces";

// A value of the registry file with its escapes undone ("C:\\\\Games" -> "C:\\Games").
std::string Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash is dropped and the character after it is kept as it is; a lone backslash at
        // the end stays.
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
        }
        out.push_back(text[i]);
    }
    return out;
}

// A drive-letter path of the registry as a path inside the prefix (its dosdevices or drive_c
// folder); nothing for a value that is no such path: one with control characters, without a
// drive letter, or with a part that would leave the prefix.
std::optional<std::filesystem::path> PrefixPath(const std::string& prefix,
                                                const std::string& installDir) {
    // Any control character makes the whole value unusable.
    for (unsigned char c : installDir) {
        if (c < 0x20 || c == 0x7F) {
            return std::nullopt;
        }
    }
    // The value needs a letter and a colon first, as in "C:"; a value such as "\\server\share" or
    // a bare "Games" gives nothing.
    if (installDir.size() < 2 || installDir[1] != ':' ||
        !((installDir[0] >= 'A' && installDir[0] <= 'Z') ||
          (installDir[0] >= 'a' && installDir[0] <= 'z'))) {
        return std::nullopt;
    }
    // Drive links are looked up in lower case, so C: becomes c:.
    std::string drive(1, LowerLatin1(installDir[0]));
    std::filesystem::path devices = std::filesystem::path(prefix) / "dosdevices" / (drive + ":");
    std::error_code error;
    // The dosdevices link is preferred; a prefix without it falls back to the drive_ folder of
    // that letter, such as drive_c.
    std::filesystem::path folder = std::filesystem::is_directory(devices, error)
                                       ? devices
                                       : std::filesystem::path(prefix) / ("drive_" + drive);
    // The rest after "C:" is split on backslashes. Empty and "." parts add nothing, while a ".."
    // part or one holding "/" could leave the chosen folder and rejects the whole value.
    for (std::string_view part : SplitFields(std::string_view(installDir).substr(2), '\\')) {
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == ".." || part.find('/') != std::string_view::npos) {
            return std::nullopt;
        }
        folder /= std::string(part);
    }
    return folder;
}

} // namespace

TGameInstall FindGameInWinePrefix(const std::string& prefix) {
    TGameInstall game;
    std::filesystem::path registry = std::filesystem::path(prefix) / "system.reg";
    game.whereLooked = registry.string();
    std::ifstream in(registry, std::ios::binary);
    if (!in) {
        return game;
    }
    std::string section;
    bool gameKey = false;
    std::string installDir;
    for (std::string line; std::getline(in, line);) {
        std::string_view text = Trim(line);
        // A section header: its name is the text between the brackets, or empty when the closing
        // bracket is missing.
        if (!text.empty() && text.front() == '[') {
            std::size_t end = text.find(']');
            section = Unescape(text.substr(1, end == std::string_view::npos ? 0 : end - 1));
            bool game32 = EqualsNoCase(section, kGameKey);
            bool game64 = EqualsNoCase(section, kGameKey64);
            // gameKey stays true only until the next header, so InstallDir is read from the game's
            // own key alone. found and expansion collect over the whole file, and names are
            // compared without regard to case.
            gameKey = game32 || game64;
            game.found |= gameKey;
            game.expansion |= EqualsNoCase(section, std::string(kGameKey) + kExpansionSuffix) ||
                              EqualsNoCase(section, std::string(kGameKey64) + kExpansionSuffix);
            continue;
        }
        // The first 14 characters are the "InstallDir"=" prefix with its opening quote, and the
        // last character (the closing quote) is cut, so "InstallDir"="C:\\Games" yields C:\Games.
        // A later InstallDir line overwrites an earlier one.
        if (gameKey && text.size() > 14 && EqualsNoCase(text.substr(0, 14), "\"InstallDir\"=\"")) {
            installDir = Unescape(text.substr(14, text.size() - 15));
        }
    }
    if (!game.found) {
        return game;
    }
    // "C:\Program Files\EA GAMES\Battlefield 2" -> <prefix>/dosdevices/c:/Program Files/...
    std::optional<std::filesystem::path> folder = PrefixPath(prefix, installDir);
    // From here on, found means the executable exists, not just that the key was seen; an unusable
    // path leaves it false.
    game.found = false;
    if (!folder) {
        return game;
    }
    game.folder = folder->string();
    game.exe = (*folder / "BF2.exe").string();
    std::error_code error; // a name the file system refuses is simply not there
    game.found = std::filesystem::is_regular_file(game.exe, error);
    return game;
}

TGameInstall FindGame() {
#ifdef _WIN32
    TGameInstall game;
    game.whereLooked = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Electronic Arts\\EA Games\\Battlefield 2";
    HKEY key = nullptr;
    // Read only: the registry is never created or written.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Electronic Arts\\EA Games\\Battlefield 2", 0,
                      KEY_READ, &key) == ERROR_SUCCESS) {
        char value[1024] = {};
        // One byte is held back, so the zeroed buffer stays terminated even when the value fills
        // it.
        DWORD size = sizeof value - 1;
        if (RegQueryValueExA(key, "InstallDir", nullptr, nullptr, reinterpret_cast<BYTE*>(value),
                             &size) == ERROR_SUCCESS) {
            // Here found rests on the registry value alone; the executable is not checked on this
            // path.
            game.folder = value;
            game.exe = game.folder + "\\BF2.exe";
            game.found = true;
        }
        RegCloseKey(key);
    }
    HKEY sf = nullptr;
    // The expansion counts as present whenever its key can be opened.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE,
                      "SOFTWARE\\Electronic Arts\\EA Games\\Battlefield 2 Special Forces", 0,
                      KEY_READ, &sf) == ERROR_SUCCESS) {
        game.expansion = true;
        RegCloseKey(sf);
    }
    return game;
#else
    const char* prefix = std::getenv("WINEPREFIX");
    const char* home = std::getenv("HOME");
    std::string folder =
        prefix != nullptr && *prefix != '\0' ? prefix : std::string(home ? home : "") + "/.wine";
    return FindGameInWinePrefix(folder);
#endif
}

bool StartGame(const TGameInstall& game, const std::vector<std::string>& arguments) {
#ifdef _WIN32
    // The executable is quoted; each argument is appended as written, unquoted, after a space.
    std::string line = "\"" + game.exe + "\"";
    for (const std::string& a : arguments) {
        line += " " + a;
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // The game starts in its own folder. Both handles are closed at once, so the program neither
    // waits for the game nor keeps hold of it.
    if (!CreateProcessA(game.exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        game.folder.c_str(), &startup, &process)) {
        return false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
#else
    const char* wine = std::getenv("TALLVIK_WINE");
    // A non-empty TALLVIK_WINE names the command that runs the game; otherwise it is "wine".
    std::vector<std::string> all = {wine != nullptr && *wine != '\0' ? wine : "wine", game.exe};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // Only a result above zero from StartProgram counts as started.
    return StartProgram(all, game.folder) > 0;
#endif
}

} // namespace tallvik::platform
