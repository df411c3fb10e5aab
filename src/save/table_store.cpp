/*
 * Keeps rows in a SQLite file and a copy of them in memory, so that callers get an answer even
 * when the file fails. Every access goes through `attempt`, which opens the file anew, runs the
 * operation and, on damage, sets the file aside and tries once more. A read refreshes lastKnown
 * and lays the unsaved rows over it; a write queues its row in unsaved and then sends out
 * everything queued, for all tables, in one transaction.
 */
#include "save/table_store.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/host.h"

namespace zubbly {
namespace {

bool exists(SqlConnection& database, const std::string& tableName) {
  return !database.run("SELECT 1 FROM sqlite_master WHERE name = ?", {tableName}).empty();
}

bool hasItsColumns(SqlConnection& database, const Table& table) {
  const auto found = database.run("SELECT name FROM pragma_table_info(?)", {table.name});
  const auto has = [&](const std::string& name) { return std::ranges::count(found, SqlRow{name}); };
  return has("id") && std::ranges::all_of(table.columns, has);
}

// Left in place, it would fail every write, and with it those of the other tables.
void setAsideIfMisshapen(SqlConnection& database, const Table& table, Console& console) {
  if (!exists(database, table.name) || hasItsColumns(database, table)) return;
  std::string aside = table.name + "_damaged";
  while (exists(database, aside)) aside += '_';
  database.run(fmt::format("ALTER TABLE {} RENAME TO {}", table.name, aside));
  console.print(fmt::format("The table {} lacks a column and is kept as {}", table.name, aside));
}

// Callers hold a transaction: a table without its first rows could never save anything.
void createIfMissing(SqlConnection& database, const Table& table) {
  if (exists(database, table.name)) return;
  database.run(fmt::format("CREATE TABLE {} (id INTEGER PRIMARY KEY autoincrement, {})", table.name,
                           fmt::join(table.columns, ", ")));
  const std::vector<char> marks(table.columns.size(), '?');
  // In the new table the NULL ids come out as 1, 2, 3 and so on, the same ids that firstRows
  // gives.
  const auto insert =
      fmt::format("INSERT INTO {} VALUES (NULL, {})", table.name, fmt::join(marks, ", "));
  for (const SqlRow& row : table.firstRows) database.run(insert, row);
}

TableStore::Rows firstRows(const Table& table) {
  TableStore::Rows rows;
  for (std::int64_t id = 0; const SqlRow& row : table.firstRows) rows[++id] = row;
  return rows;
}

TableStore::Rows selectAll(SqlConnection& database, const Table& table) {
  if (!exists(database, table.name)) return firstRows(table);
  TableStore::Rows rows;
  // The columns are named in the order of Table, whatever theirs is in the file, and the row id
  // goes last so that it can be split off.
  const auto select =
      fmt::format("SELECT {}, rowid FROM {}", fmt::join(table.columns, ", "), table.name);
  for (SqlRow& row : database.run(select)) {
    const auto* id = std::get_if<std::int64_t>(&row.back());
    if (id) rows[*id] = SqlRow(row.begin(), row.end() - 1);
  }
  return rows;
}

void update(SqlConnection& database, const Table& table, std::int64_t id, SqlRow row) {
  // The id fills the last mark, as in "UPDATE heartInfo SET hearts = ?, heartTime = ? WHERE id =
  // ?". An id that the table lacks changes nothing and raises no error.
  row.emplace_back(id);
  database.run(fmt::format("UPDATE {} SET {} = ? WHERE id = ?", table.name,
                           fmt::join(table.columns, " = ?, ")),
               row);
}

}  // namespace

TableStore::TableStore(std::filesystem::path file, std::vector<Table> tables, Console& console)
    : file_(std::move(file)), console_(console) {
  for (Table& table : tables) {
    // Taken before the table is moved from. These rows are the answer if the file never opens.
    Rows rows = firstRows(table);
    entries_.push_back({.table = std::move(table), .lastKnown = std::move(rows)});
  }
  std::error_code ignored;
  // For a missing file the size is an error value other than 0, so only an existing empty one is
  // reported.
  if (file_size(file_, ignored) == 0) {
    console_.print(fmt::format("The database {} is empty; starting afresh", file_.string()));
  }
  // Reading everything once finds damage now, not halfway through a game.
  attempt([this](SqlConnection& database) {
    database.run("BEGIN");
    for (const Entry& entry : entries_) {
      setAsideIfMisshapen(database, entry.table, console_);
      createIfMissing(database, entry.table);
      if (selectAll(database, entry.table).size() < entry.table.firstRows.size()) {
        console_.print(fmt::format("The table {} has lost rows", entry.table.name));
      }
    }
    database.run("COMMIT");
  });
}

TableStore::Rows TableStore::read(const std::string& tableName) {
  Entry* entry = find(tableName);
  if (!entry) return {};
  // If this fails, selectAll throws before the assignment and lastKnown keeps its older rows.
  attempt([&](SqlConnection& database) { entry->lastKnown = selectAll(database, entry->table); });
  for (const auto& [id, row] : entry->unsaved) {
    // A row that the table lacks stays hidden, as its update would change nothing.
    if (entry->lastKnown.contains(id)) entry->lastKnown[id] = row;
  }
  return entry->lastKnown;
}

void TableStore::write(const std::string& tableName, std::int64_t id, SqlRow row) {
  Entry* target = find(tableName);
  if (!target) return;
  if (target->lastKnown.contains(id)) target->lastKnown[id] = row;
  target->unsaved[id] = std::move(row);

  const bool saved = attempt([this](SqlConnection& database) {
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would leave it to the first
    // change, after createIfMissing has already read.
    database.run("BEGIN IMMEDIATE");
    for (const Entry& entry : entries_) {
      if (entry.unsaved.empty()) continue;
      // After damage the second try meets a new file, so the table may have to be made before its
      // rows can be updated.
      createIfMissing(database, entry.table);
      for (const auto& [rowId, values] : entry.unsaved) {
        update(database, entry.table, rowId, values);
      }
    }
    database.run("COMMIT");
  });
  if (!saved) return;
  // Only after the commit; until then the rows wait here for the next write.
  for (Entry& entry : entries_) entry.unsaved.clear();
}

TableStore::Entry* TableStore::find(const std::string& tableName) {
  const auto entry = std::ranges::find_if(
      entries_, [&](const Entry& candidate) { return candidate.table.name == tableName; });
  return entry == entries_.end() ? nullptr : &*entry;
}

// Closing the connection rolls back whatever a failed operation had begun.
bool TableStore::attempt(const std::function<void(SqlConnection&)>& operation) {
  for (bool firstTry = true;; firstTry = false) {
    try {
      // The connection ends with the try block, so the file is closed before setAside renames it.
      // An operation may run twice and must bear that.
      SqlConnection database(file_);
      operation(database);
      return true;
    } catch (const SqlError& error) {
      console_.print(fmt::format("Database error in {}: {}", file_.string(), error.what()));
      if (!firstTry || !error.damaged() || !setAside()) return false;
    }
  }
}

bool TableStore::setAside() {
  std::error_code error;
  std::string aside = file_.string() + ".damaged";
  // A rename could replace an earlier copy, so the first free name is taken: ".damaged", then
  // ".damaged2", then ".damaged3".
  for (int number = 2; std::filesystem::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged{}", file_.string(), number);
  }
  std::filesystem::rename(file_, aside, error);
  if (error) {
    console_.print(fmt::format("Could not set the damaged database aside: {}", error.message()));
    return false;
  }
  console_.print(fmt::format("The damaged database is kept as {}; starting afresh", aside));
  return true;
}

}  // namespace zubbly
