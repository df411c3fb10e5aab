/*
 * Translates between typed records and the rows of a TableStore, whose values are text or plain
 * integers. A load fetches the whole table through the store, picks rows by id and passes each
 * column through a reader that bounds or checks it; a save turns the record into a row and has the
 * store replace the old one. Columns are matched by position, so the schema, the loads and the
 * saves must agree on their order.
 */
#include "save/database.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace zubbly {
namespace {

// Bounds on what is read, far enough from the types' limits that adding to a value is safe.
constexpr int maxCount = 1'000'000'000;
constexpr std::int64_t maxTime = 100'000'000'000;

std::string worldTable(int world) {
  return fmt::format("world{}", world);
}

// The first rows get ids from 1 in the order listed here, and that ties a row to its meaning: the
// four quantities of powerInfo are the stock of Powerup 1 to 4, so a new player holds one Megamind
// (id 2) and three Teleports (id 4).
std::vector<Table> schema() {
  const auto quantity = [](std::int64_t count) { return SqlRow{count}; };
  std::vector<Table> tables{
      {"heartInfo", {"hearts", "heartTime"}, {SqlRow{"5", "0"}}},
      {"soundInfo", {"musicVol", "soundVol", "masterVol"}, {SqlRow{"0.5", "0.5", "1"}}},
      {"shopInfo",
       {"coins", "unlimitedHearts", "char1Unlocked", "char2Unlocked"},
       {SqlRow{"40", "0", "0", "0"}}},
      {"powerInfo", {"qty"}, {quantity(2), quantity(1), quantity(2), quantity(3)}},
      {"extraInfo",
       {"coins1", "moves1", "power1", "power2", "fbConnect"},
       {SqlRow{"0", "0", "0", "0", "0"}}},
      {"orbInfo", {"orbs"}, {SqlRow{"0"}}},
  };
  // Worlds run from 1 to 8, and the thirty rows of each get ids 1 to 30, so a row id is a level
  // number.
  for (int world = 1; world <= worldCount; ++world) {
    tables.push_back({worldTable(world),
                      {"score", "stars", "playsToWin", "nearlyWon"},
                      std::vector<SqlRow>(levelsPerWorld, {"0", "0", "0", "0"})});
  }
  return tables;
}

// Everything but the power-up quantities is stored as decimal text, flags as "1" and "0".
template <typename... Numbers>
SqlRow asText(Numbers... numbers) {
  // The unary plus turns a bool into an int, so true becomes "1" and not "true", which
  // readGiftFlag would take for not given.
  return {fmt::format("{}", +numbers)...};
}

// A volume is a slider's position, a float. Its shortest decimal reads back as the same float,
// where the double that holds it would be written with the float's noise ("0.7599999904632568").
std::string volumeText(double volume) {
  std::array<char, 32> text{};
  const float position = static_cast<float>(volume);
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), position).ptr};
}

// Text must be a number from its first to its last character: "12", "0.5" and "1e3" pass, while
// "12x", " 5", "inf" and the empty text give nothing.
std::optional<double> toNumber(const SqlValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  if (!text) return static_cast<double>(std::get<std::int64_t>(value));
  double number = 0;
  const char* const end = text->data() + text->size();
  const auto [rest, error] = std::from_chars(text->data(), end, number);
  if (error != std::errc() || rest != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

// The value held to 0..highest, or the fallback when it is no number.
template <typename Number>
Number readNumber(const SqlValue& value, Number highest, Number fallback = 0) {
  const auto number = toNumber(value);
  if (!number) return fallback;
  // The clamp comes before the cast, since casting a double that the target cannot hold is
  // undefined. With maxCount, "9e12" becomes 1'000'000'000, "-3" becomes 0 and "2.7" becomes 2.
  return static_cast<Number>(std::clamp(*number, 0.0, static_cast<double>(highest)));
}

int readCount(const SqlValue& value) {
  return readNumber(value, maxCount);
}

// When in doubt, a purchase was made and a gift was not yet given.
bool readPurchaseFlag(const SqlValue& value) {
  // An empty optional differs from 0.0, so unreadable text counts as bought.
  return toNumber(value) != 0.0;
}
bool readGiftFlag(const SqlValue& value) {
  return value == SqlValue("1");
}

LevelScoreRow toLevelScore(int level, const SqlRow& row) {
  return {level, readCount(row[0]), readNumber(row[1], maxStars), readCount(row[2]),
          readCount(row[3])};
}

}  // namespace

Database::Database(const std::filesystem::path& documents, Console& console)
    : store_(documents / "appInfo.db3", schema(), console) {}

std::optional<HeartInfo> Database::loadHeartInfo() {
  const auto row = readRow("heartInfo");
  if (!row) return std::nullopt;
  // Unreadable hearts count as full, and "9" is held to 5; an unreadable time becomes 0.
  return HeartInfo{readNumber(row->at(0), maxHearts, maxHearts), readNumber(row->at(1), maxTime)};
}

void Database::saveHeartInfo(const HeartInfo& info) {
  store_.write("heartInfo", 1, asText(info.hearts, info.heartTime));
}

std::optional<SoundInfo> Database::loadSoundInfo() {
  const auto row = readRow("soundInfo");
  if (!row) return std::nullopt;
  const SoundInfo defaults;
  // A volume that is no number takes the record's default, while "1.7" is held to 1.
  return SoundInfo{readNumber(row->at(0), 1.0, defaults.musicVol),
                   readNumber(row->at(1), 1.0, defaults.soundVol),
                   readNumber(row->at(2), 1.0, defaults.masterVol)};
}

void Database::saveSoundInfo(const SoundInfo& info) {
  store_.write("soundInfo", 1,
               {volumeText(info.musicVol), volumeText(info.soundVol), volumeText(info.masterVol)});
}

std::optional<ShopInfo> Database::loadShopInfo() {
  const auto row = readRow("shopInfo");
  if (!row) return std::nullopt;
  return ShopInfo{readCount(row->at(0)), readPurchaseFlag(row->at(1)), readPurchaseFlag(row->at(2)),
                  readPurchaseFlag(row->at(3))};
}

void Database::saveShopInfo(const ShopInfo& info) {
  store_.write("shopInfo", 1,
               asText(info.coins, info.unlimitedHearts, info.char1Unlocked, info.char2Unlocked));
}

std::optional<int> Database::loadOrbInfo() {
  const auto row = readRow("orbInfo");
  if (!row) return std::nullopt;
  return readCount(row->at(0));
}

void Database::saveOrbInfo(int orbs) {
  store_.write("orbInfo", 1, asText(orbs));
}

std::optional<int> Database::loadPowerInfo(Powerup powerup) {
  const auto row = readRow("powerInfo", static_cast<int>(powerup));
  if (!row) return std::nullopt;
  return readCount(row->at(0));
}

void Database::savePowerInfo(Powerup powerup, int quantity) {
  // Stored as an integer, as the first rows of this table are; toNumber reads integers and text
  // alike.
  store_.write("powerInfo", static_cast<int>(powerup), {std::int64_t{quantity}});
}

ExtraInfo Database::loadExtraInfo() {
  const auto row = readRow("extraInfo");
  if (!row) return {};
  return {readGiftFlag(row->at(0)), readCount(row->at(1)), readGiftFlag(row->at(2)),
          readGiftFlag(row->at(3)), readGiftFlag(row->at(4))};
}

void Database::saveExtraInfo(const ExtraInfo& info) {
  store_.write("extraInfo", 1,
               asText(info.coins1, info.moves1, info.power1, info.power2, info.fbConnect));
}

std::vector<LevelScoreRow> Database::loadWorldScores(int world) {
  const TableStore::Rows rows = store_.read(worldTable(world));
  std::vector<LevelScoreRow> scores;
  // Walking the levels and not the rows fills the gaps and ignores ids outside 1 to 30.
  for (int level = 1; level <= levelsPerWorld; ++level) {
    const auto row = rows.find(level);
    scores.push_back(row == rows.end() ? LevelScoreRow{level} : toLevelScore(level, row->second));
  }
  return scores;
}

LevelScoreRow Database::loadLevelScore(int world, int level) {
  const auto row = readRow(worldTable(world), level);
  return row ? toLevelScore(level, *row) : LevelScoreRow{level};
}

void Database::saveLevelScore(int world, const LevelScoreRow& row) {
  store_.write(worldTable(world), row.id,
               asText(row.score, row.stars, row.playsToWin, row.nearlyWon));
}

int Database::loadSingleLevelScore(int world, int level) {
  return loadLevelScore(world, level).score;
}

std::int64_t Database::loadWorldTotal(int world) {
  // Wider than a 32-bit int, since thirty scores of up to 1'000'000'000 can add up to
  // 30'000'000'000.
  std::int64_t total = 0;
  for (const LevelScoreRow& row : loadWorldScores(world)) total += row.score;
  return total;
}

std::optional<SqlRow> Database::readRow(const std::string& table, int id) {
  const TableStore::Rows rows = store_.read(table);
  const auto row = rows.find(id);
  if (row == rows.end()) return std::nullopt;
  return row->second;
}

}  // namespace zubbly
