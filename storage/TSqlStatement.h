#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace tallvik {

// A statement prepared once and kept, or (null) the error that kept it from being prepared.
using TKeptStatement = std::pair<sqlite3_stmt*, int>;

// One SQLite statement for as long as it lives. A statement that could not be prepared (a
// damaged or foreign file) is safe to use: every step answers the error of its preparation.
class TSqlStatement {
public:
    // Prepared now and finalised with the object.
    TSqlStatement(sqlite3* db, const char* sql);
    // One of the history's kept statements (null when it could not be prepared, with that
    // error): made ready for the next use, never finalised here.
    explicit TSqlStatement(TKeptStatement kept);
    ~TSqlStatement();
    TSqlStatement(const TSqlStatement&) = delete;
    TSqlStatement& operator=(const TSqlStatement&) = delete;

    bool Ok() const { return statement_ != nullptr; }
    void Bind(int index, const std::string& text);
    void Bind(int index, std::int64_t value);
    // A figure: unknown (NaN) as NULL, a whole number as an integer (smaller on disk).
    void BindFigure(int index, double value);
    // SQLITE_ROW, SQLITE_DONE, or the error (for a statement that was never prepared, the
    // error of its preparation).
    int Step();
    // Ready to be stepped again with new bindings.
    void Reset();
    std::string Text(int column) const;
    // The same without a copy: valid until the next step or reset.
    std::string_view TextView(int column) const;
    std::int64_t Int(int column) const;
    // NaN for NULL.
    double Figure(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
    bool kept_ = false;
    int prepareError_ = 0;
};

// Runs SQL without rows to read; the SQLite result code.
int ExecSql(sqlite3* db, const char* sql);
// The first column of the first row as a number; nothing when there is no row or an error.
bool QueryInt(sqlite3* db, const char* sql, std::int64_t& value);

} // namespace tallvik
