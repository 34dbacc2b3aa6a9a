#pragma once

#include <cstdint>
#include <string>

struct sqlite3;

namespace tallvik {

// The history database's tables: the versions of the schema and the migrations between them,
// and the checks that a file is the program's own before anything is written into it.
class THistorySchema {
public:
    static constexpr int kVersion = 4;
    // "TLVK": marks the program's own database.
    static constexpr std::int32_t kApplicationId = 0x544C564B;

    enum class TKind {
        Ours,    // the program's database, of this version or an older one
        Empty,   // a new file: nothing in it yet
        Foreign, // another program's database
        Newer,   // written by a newer Tallvik
        Unread,  // no database at all, or one whose first page cannot be read
    };
    struct TInspection {
        TKind kind = TKind::Unread;
        int error = 0; // the SQLite result code when unread
    };
    // What the file is, from its marks; reads nothing but the header and the table list.
    static TInspection Inspect(sqlite3* db);
    // Brings an empty file or one of an older version to this version in one transaction;
    // the SQLite result code (SQLITE_OK when done).
    static int Migrate(sqlite3* db);
    // The tables and columns the history reads and writes are all there, and nothing of
    // another's making runs with them (a trigger or a view): SQLITE_OK, else SQLITE_CORRUPT or
    // the error met while looking.
    // Of the file's own version (user_version), so a file of an older version is checked before
    // a migration writes anything into it.
    static int Check(sqlite3* db);
    static int Check(sqlite3* db, std::int64_t version);
};

} // namespace tallvik
