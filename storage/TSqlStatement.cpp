/*
 * Wraps one SQLite prepared statement so callers can bind, step and read columns without first
 * checking whether preparation worked. With a null statement, binds and resets do nothing, columns
 * read as empty, zero or NaN, and Step returns the stored preparation error. A statement prepared
 * here is finalised by the destructor. A kept one is only reset and unbound, so its owner can
 * reuse it. ExecSql and QueryInt are one-shot helpers built on it.
 */
#include "storage/TSqlStatement.h"

#include <sqlite3.h>

#include <cmath>

namespace tallvik {

TSqlStatement::TSqlStatement(sqlite3* db, const char* sql) {
    prepareError_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
    // sqlite3_prepare_v2 succeeds with a null statement for text that is empty or only comments;
    // recording MISUSE keeps Step from reporting success for it.
    if (prepareError_ == SQLITE_OK && statement_ == nullptr) {
        prepareError_ = SQLITE_MISUSE; // no statement in the text
    }
}

TSqlStatement::TSqlStatement(TKeptStatement kept)
    : statement_(kept.first), kept_(true), prepareError_(kept.first ? SQLITE_OK : kept.second) {
    if (statement_ == nullptr && prepareError_ == SQLITE_OK) {
        prepareError_ = SQLITE_MISUSE;
    }
}

TSqlStatement::~TSqlStatement() {
    if (statement_ == nullptr) {
        return;
    }
    // A kept statement is reset and its bindings cleared so the next user starts unstepped, with
    // no values left from this one.
    if (kept_) {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    } else {
        sqlite3_finalize(statement_);
    }
}

void TSqlStatement::Bind(int index, const std::string& text) {
    if (statement_ != nullptr) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may be destroyed before Step
        // runs.
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
}

void TSqlStatement::Bind(int index, std::int64_t value) {
    if (statement_ != nullptr) {
        sqlite3_bind_int64(statement_, index, value);
    }
}

void TSqlStatement::BindFigure(int index, double value) {
    if (statement_ == nullptr) {
        return;
    }
    if (std::isnan(value)) {
        sqlite3_bind_null(statement_, index);
    } else if (value == std::trunc(value) && std::fabs(value) < 9e15) {
        sqlite3_bind_int64(statement_, index, static_cast<std::int64_t>(value));
    } else {
        sqlite3_bind_double(statement_, index, value);
    }
}

int TSqlStatement::Step() {
    return statement_ != nullptr ? sqlite3_step(statement_) : prepareError_;
}

void TSqlStatement::Reset() {
    if (statement_ != nullptr) {
        sqlite3_reset(statement_);
    }
}

std::string TSqlStatement::Text(int column) const {
    return std::string(TextView(column));
}

std::string_view TSqlStatement::TextView(int column) const {
    if (statement_ == nullptr) {
        return {};
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // sqlite3_column_text is called before sqlite3_column_bytes so the byte count matches the
    // converted text; a NULL column gives a null pointer and so an empty view.
    return text ? std::string_view(
                      text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                : std::string_view();
}

std::int64_t TSqlStatement::Int(int column) const {
    return statement_ != nullptr ? sqlite3_column_int64(statement_, column) : 0;
}

double TSqlStatement::Figure(int column) const {
    // The type is checked first because sqlite3_column_double reads NULL as 0.0, which could not
    // be told from a real zero.
    return statement_ == nullptr || sqlite3_column_type(statement_, column) == SQLITE_NULL
               ? std::nan("")
               : sqlite3_column_double(statement_, column);
}

int ExecSql(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

bool QueryInt(sqlite3* db, const char* sql, std::int64_t& value) {
    TSqlStatement statement(db, sql);
    // Any other result, whether DONE for no rows or an error, returns false and leaves value
    // untouched.
    if (statement.Step() != SQLITE_ROW) {
        return false;
    }
    value = statement.Int(0);
    return true;
}

} // namespace tallvik
