// Rows in a database file that is opened for each operation, and what to do when it lets us down.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "save/sql_connection.h"

namespace zubbly {

class Console;

struct Table {
  std::string name;
  std::vector<std::string> columns;  // those after `id`
  std::vector<SqlRow> firstRows;     // what a new player has, from id 1
};

// No operation fails. A damaged file or table is renamed aside and begun afresh. A row that cannot
// be written is held in memory, where reads see it, and goes out with the next write that succeeds.
class TableStore {
 public:
  using Rows = std::map<std::int64_t, SqlRow>;

  // Creates the tables that the file lacks.
  TableStore(std::filesystem::path file, std::vector<Table> tables, Console& console);

  // Every row by id; none of a table that is not one of ours.
  Rows read(const std::string& tableName);
  // Replaces a row. Rows are never added or deleted.
  void write(const std::string& tableName, std::int64_t id, SqlRow row);

 private:
  struct Entry {
    Table table;
    Rows lastKnown;  // the answer while the file cannot be read
    Rows unsaved;
  };

  Entry* find(const std::string& tableName);
  bool attempt(const std::function<void(SqlConnection&)>& operation);
  bool setAside();

  std::filesystem::path file_;
  std::vector<Entry> entries_;
  Console& console_;
};

}  // namespace zubbly
