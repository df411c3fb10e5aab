/*
 * Wraps SQLite so that a failed open or statement becomes a SqlError and each handle is closed by
 * its owner. A run prepares one statement, binds its values, steps through the results and copies
 * them into rows that outlive the statement.
 */
#include "save/sql_connection.h"

#include <sqlite3.h>

namespace zubbly {
namespace {

// Long enough for another copy of the game to finish a write.
constexpr int busyTimeoutMs = 250;

int bindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the values must
    // outlive the stepping, as those of `run` do.
    return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()),
                             SQLITE_STATIC);
  }
  return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

SqlValue readColumn(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
    return std::int64_t{sqlite3_column_int64(statement, column)};
  }
  // The text is fetched before its length, since the fetch may convert the value; NULL comes as a
  // null pointer.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

}  // namespace

// Must be built before another call on the connection, which could replace the error it reads.
SqlError::SqlError(sqlite3* database)
    : std::runtime_error(sqlite3_errmsg(database)),
      damaged_(sqlite3_errcode(database) == SQLITE_CORRUPT ||
               sqlite3_errcode(database) == SQLITE_NOTADB) {}

SqlConnection::SqlConnection(const std::filesystem::path& file)
    : database_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // SQLite can hand back a handle even when opening fails; owning it before the throw gets it
  // closed.
  database_.reset(opened);
  if (result != SQLITE_OK) throw SqlError(opened);
  sqlite3_busy_timeout(opened, busyTimeoutMs);
}

std::vector<SqlRow> SqlConnection::run(const std::string& statement, const SqlRow& values) {
  const auto expect = [this](int wanted, int result) {
    if (result != wanted) throw SqlError(database_.get());
  };

  sqlite3_stmt* prepared = nullptr;
  expect(SQLITE_OK, sqlite3_prepare_v2(database_.get(), statement.c_str(), -1, &prepared, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
  for (int index = 0; const SqlValue& value : values) {
    expect(SQLITE_OK, bindValue(prepared, ++index, value));
  }

  std::vector<SqlRow> rows;
  int result = sqlite3_step(prepared);
  for (; result == SQLITE_ROW; result = sqlite3_step(prepared)) {
    SqlRow& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
      row.push_back(readColumn(prepared, column));
    }
  }
  // The loop ends on any result but a row; unless that is SQLITE_DONE, the rows gathered so far
  // are dropped.
  expect(SQLITE_DONE, result);
  return rows;
}

}  // namespace zubbly
