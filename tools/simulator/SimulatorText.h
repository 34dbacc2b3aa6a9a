#pragma once

// What the simulator's files share: the service's frame and its error replies, the text helpers,
// the player files' keys. Inline, for the simulator's own files alone.

#include "tools/simulator/TServiceSimulator.h"

#include <cctype>
#include <ctime>
#include <string>
#include <vector>

namespace tallvik::tools::sim {

inline bool EqualsNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

inline std::string Lower(std::string s) {
    for (auto& c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

inline std::string Join(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += (i ? "\t" : "") + fields[i];
    }
    return line;
}

// The service's frame: status line, the "asof" pair, the pairs given, and the closing "$"
// line without a line break after it.
inline std::string Frame(char status, const std::vector<std::string>& lines) {
    std::string body(1, status);
    body += "\n";
    for (const auto& line : lines) {
        body += line + "\n";
    }
    return body + "$\t" + std::to_string(body.size()) + "\t$";
}

inline std::string Now() {
    return std::to_string(static_cast<long long>(std::time(nullptr)));
}

inline std::string ErrorReply(const std::string& message) {
    return Frame('E', {"H\tasof\terr", "D\t" + Now() + "\t" + message});
}

// The career requests' error reply: "E", a tab and the service's code, then its message.
inline std::string CodedErrorReply(int code, const std::string& message) {
    std::string body = Frame('E', {"H\tasof\terr", "D\t" + Now() + "\t" + message});
    return body.insert(1, "\t" + std::to_string(code));
}

// A player id as the service reads one: a whole number above 0, else none.
inline bool ValidPid(const std::string& pid) {
    return !pid.empty() && pid.size() <= 18 &&
           pid.find_first_not_of("0123456789") == std::string::npos &&
           pid.find_first_not_of('0') != std::string::npos;
}

// The scalar keys the long player reply carries, in the service's order.
inline const char* const kScalarKeys[] = {
    "pid",  "nick", "scor", "jond", "wins", "loss", "mode0", "mode1", "mode2", "time",
    "smoc", "cmsc", "osaa", "kill", "kila", "deth", "suic",  "bksk",  "wdsk",  "bbrs",
    "tcdr", "ban",  "dtpm", "lbtl", "vrk",  "tsql", "tsqm",  "tlwf",  "mvks",  "vmks",
    "mvns", "mvrs", "vmns", "vmrs", "fkit", "fmap", "fveh",  "fwea",  "tnv",   "tnw",
    "klpr", "dtpr", "klpm", "ospm", "rank", "heal", "rviv",  "rsup",  "rpar",  "tgte",
    "dkas", "dsab", "cdsc", "twsc", "cpcp", "cacp", "dfcp"};

struct Family {
    const char* prefix;
    int count;
};
inline const Family kFamilies[] = {
    {"wtm-", 14}, {"wkl-", 14}, {"wdt-", 14}, {"wac-", 14}, {"wkd-", 14}, {"vtm-", 7},
    {"vkl-", 7},  {"vdt-", 7},  {"vkd-", 7},  {"vkr-", 7},  {"atm-", 10}, {"awn-", 10},
    {"alo-", 10}, {"abr-", 10}, {"ktm-", 7},  {"kkl-", 7},  {"kdt-", 7},  {"kkd-", 7}};

inline std::string ValueOf(const TServiceSimulator::Player& player, const std::string& key,
                           const std::string& fallback = "0") {
    for (const auto& [k, v] : player) {
        if (k == key) {
            return v;
        }
    }
    return fallback;
}

} // namespace tallvik::tools::sim
