// Where a Players.ini's history lives, and its move there from the old place, whole or not at
// all.
#include "storage/THistory.h"

#include "model/Translate.h"
#include "platform/DataFolder.h"
#include "platform/TInstanceLock.h"
#include "storage/THistorySchema.h"
#include "storage/TSqlStatement.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace tallvik {

std::string HistoryPathBeside(const std::string& settingsPath) {
    return (std::filesystem::path(settingsPath).parent_path() / "History.sqlite").string();
}

std::string HistoryPathFor(const std::string& settingsPath, std::string* problem) {
    std::string path = platform::HistoryFilePath(settingsPath);
    std::string old = HistoryPathBeside(settingsPath);
    if (path != old) {
        std::string folder = std::filesystem::path(path).parent_path().string();
        std::string moved = platform::MakePrivateFolder(folder);
        if (moved.empty()) {
            moved = MoveHistoryFile(old, path);
        }
        if (problem != nullptr) {
            *problem = moved;
        }
        // Not moved: the history goes on where it is, never a new one beside it.
        std::error_code error;
        if (!moved.empty() && std::filesystem::exists(old, error)) {
            return old;
        }
    }
    return path;
}

namespace {

// A database's file and what SQLite keeps beside it while it is used.
const char* const kCompanions[] = {"-wal", "-shm", "-journal"};

bool AnyOfDatabaseExists(const std::string& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        return true;
    }
    for (const char* suffix : kCompanions) {
        if (std::filesystem::exists(path + suffix, error)) {
            return true;
        }
    }
    return false;
}

void RemoveDatabase(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    for (const char* suffix : kCompanions) {
        std::filesystem::remove(path + suffix, error);
    }
}

// A whole copy of `from` into the new file `to` (which must not exist), through SQLite.
int CopyDatabase(const std::string& from, const std::string& to) {
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    int result = sqlite3_open_v2(from.c_str(), &source, SQLITE_OPEN_READONLY, nullptr);
    if (result == SQLITE_OK) {
        result = sqlite3_open_v2(to.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
    }
    if (result == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
        result = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(target);
        sqlite3_backup_finish(backup);
        result = result == SQLITE_DONE ? SQLITE_OK : result;
    }
    sqlite3_close(target);
    sqlite3_close(source);
    return result;
}

// The copy is the program's own database, whole: what it was made from can go.
bool OpensAsOurs(const std::string& path) {
    sqlite3* db = nullptr;
    bool ours = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        ours = THistorySchema::Inspect(db).kind == THistorySchema::TKind::Ours &&
               THistorySchema::Check(db) == SQLITE_OK;
    }
    sqlite3_close(db);
    return ours;
}

} // namespace

std::string MoveHistoryFile(const std::string& from, const std::string& to) {
    std::error_code error;
    if (!std::filesystem::exists(from, error) || std::filesystem::exists(to, error)) {
        return "";
    }
    // A write-ahead log or journal left there by another database would be applied to the
    // moved file and destroy it: nothing is moved onto them.
    for (const char* suffix : kCompanions) {
        if (std::filesystem::exists(to + suffix, error)) {
            return to + suffix + ": " +
                   Tr("THistory", "en fil fra en annen database ligger der; historikken blir der "
                                  "den er");
        }
    }
    std::string folder = std::filesystem::path(to).parent_path().string();
    if (std::string made = platform::MakePrivateFolder(folder); !made.empty()) {
        return folder + ": " + made;
    }
    // Everything committed goes into the file itself first, so the file alone is the history
    // (the write-ahead log is emptied and, with the last connection closed, removed).
    {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(from.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return from + ": " + "cannot be opened";
        }
        sqlite3_busy_timeout(db, 2000);
        int result = ExecSql(db, "PRAGMA wal_checkpoint(TRUNCATE)");
        sqlite3_close(db);
        if (result != SQLITE_OK) {
            return from + ": " + sqlite3_errstr(result);
        }
    }
    // A whole copy under a temporary name, checked to open as the program's own, put in place;
    // only then does the old one go. Until then the old file is the history.
    std::string copy = to + ".moving";
    RemoveDatabase(copy);
    int result = CopyDatabase(from, copy);
    if (result == SQLITE_OK && !OpensAsOurs(copy)) {
        result = SQLITE_CORRUPT;
    }
    std::string failed;
    if (result != SQLITE_OK) {
        failed = sqlite3_errstr(result);
    } else if (AnyOfDatabaseExists(to)) {
        failed = Tr("THistory", "en annen database kom i veien");
    } else if (std::rename(copy.c_str(), to.c_str()) != 0) {
        failed = std::strerror(errno);
    }
    if (!failed.empty()) {
        RemoveDatabase(copy);
        return from + ": " + failed;
    }
    RemoveDatabase(from);
    return "";
}

} // namespace tallvik
