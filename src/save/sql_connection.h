// An open SQLite database that runs statements with bound values and throws when one fails.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace zubbly {

// A plain integer, or anything else as its text. NULL reads as the empty text.
using SqlValue = std::variant<std::string, std::int64_t>;
using SqlRow = std::vector<SqlValue>;

class SqlError : public std::runtime_error {
 public:
  explicit SqlError(sqlite3* database);

  // Whether the file itself is at fault, rather than the disk, a lock or the statement.
  bool damaged() const { return damaged_; }

 private:
  bool damaged_;
};

class SqlConnection {
 public:
  explicit SqlConnection(const std::filesystem::path& file);

  std::vector<SqlRow> run(const std::string& statement, const SqlRow& values = {});

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace zubbly
