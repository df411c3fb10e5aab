/*
 * Turns the JSON text of a level into a LevelRecord and moves its board from offsets to screen
 * coordinates. `loadLevelRecord` runs the whole path: it reads the text, has `parseLevelRecord`
 * fill and check the record, then calls `placeBoard`. Plain keys are listed in one table of key
 * and member pairs, while the timer, the mode's settings, the tutorial gift and the two grids have
 * readers of their own. The plain keys must come first, because the game mode among them decides
 * which settings are read. A broken rule leaves as a LevelError, to which `loadLevelRecord` adds
 * the file name.
 */
#include "catalogue/level_loader.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/files.h"

namespace zubbly {
namespace {

using nlohmann::json;

// A scrolling board starts about where a full flat board would.
constexpr float scrollingPadding = 20;
constexpr float scrollingLift = 15;

// A floor layer may show where the hero stands, by the hero's own code.
constexpr int floorMarker = static_cast<int>(CellCode::Hero);

// Fills `into` from a key that has to be there. Anything but an object contains no keys, so a list
// entry that is a bare number also ends in "is required". Enums are converted from their number
// without a range check, so callers have to refuse unknown values themselves.
template <typename T>
void read(const json& from, const char* key, T& into) {
  if (!from.contains(key)) throw LevelError(fmt::format("{} is required", key));
  try {
    from[key].get_to(into);
  } catch (const json::exception&) {
    throw LevelError(fmt::format("{} has the wrong form", key));
  }
}

template <typename T>
void readOptional(const json& from, const char* key, T& into) {
  // A key stored as null still counts as present, so for a number or a text it fails as malformed
  // instead of leaving the default.
  if (from.contains(key)) read(from, key, into);
}

// Chosen over the overload above for optional members. The value is created just before it is
// read, so a missing key leaves the member empty, and `read` deals with the plain type inside.
template <typename T>
void readOptional(const json& from, const char* key, std::optional<T>& into) {
  if (from.contains(key)) read(from, key, into.emplace());
}

// A stored key and the member of a record that it fills. A key that may be missing leaves the
// member at its default.
template <typename Record, typename T, bool required>
struct Field {
  const char* key;
  T Record::*member;
};

// Deduces the record and member types, so a table entry needs just a key and a member pointer.
template <typename Record, typename T>
constexpr Field<Record, T, true> mustHave(const char* key, T Record::*member) {
  return {key, member};
}

template <typename Record, typename T>
constexpr Field<Record, T, false> mayHave(const char* key, T Record::*member) {
  return {key, member};
}

template <typename Record, typename T, bool required>
void readField(const json& from, Record& record, const Field<Record, T, required>& field) {
  // `required` is part of the field's type, so the branch not taken is not even compiled for that
  // member.
  if constexpr (required) {
    read(from, field.key, record.*field.member);
  } else {
    readOptional(from, field.key, record.*field.member);
  }
}

// Reads the fields in the order they are passed. The first bad one throws, so it is the one that
// the error names.
template <typename Record, typename... T, bool... required>
void readFields(const json& from, Record& record, const Field<Record, T, required>&... fields) {
  (readField(from, record, fields), ...);
}

// Reads a list of rows into a grid as wide as its first row. For example, [[1,2],[8,1]] becomes a
// 2 by 2 grid filled with 1, 2, 8, 1. Whether each number is a known code is not tested here.
template <typename Code>
Grid<Code> readGrid(const json& from, const char* key) {
  std::vector<std::vector<Code>> rows;
  read(from, key, rows);
  // Has to come before `rows[0]` is used for the width.
  if (rows.empty()) throw LevelError(fmt::format("{} has at least one row", key));
  Grid<Code> grid(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
  auto next = grid.begin();
  for (const auto& row : rows) {
    if (row.size() != rows[0].size()) {
      throw LevelError(fmt::format("all rows of {} have one length", key));
    }
    // Each copy returns where it stopped, so the next row carries on from there.
    next = std::ranges::copy(row, next).out;
  }
  return grid;
}

// A level without the key gets an empty grid, which stands for no floor layer.
Grid<FloorCode> readFloor(const json& from) {
  if (!from.contains("puddles")) return {};
  auto floor = readGrid<FloorCode>(from, "puddles");
  for (FloorCode& code : floor) {
    // The marker has to be replaced before the range test, which would refuse its 9. A row of 9,
    // 1, 0 is kept as 0, 1, 0.
    if (code == FloorCode{floorMarker}) code = FloorCode::NoFloor;
    if (code < FloorCode::NoFloor || code > FloorCode::IceCube) {
      throw LevelError("puddles holds only floor codes");
    }
  }
  return floor;
}

std::vector<LevelTarget> readTargets(const json& params) {
  // Taken as raw JSON first, so that each entry can go through the field table and a bad one is
  // reported by its key.
  std::vector<json> entries;
  read(params, "targets", entries);
  std::vector<LevelTarget> targets;
  for (const json& entry : entries) {
    readFields(entry, targets.emplace_back(), mustHave("tile", &LevelTarget::tile),
               mustHave("frame", &LevelTarget::frame), mayHave("amount", &LevelTarget::amount),
               mustHave("target", &LevelTarget::target), mayHave("name", &LevelTarget::name));
  }
  return targets;
}

// The key itself is required in every known mode, even for Points, which ignores what it holds.
// Settings of the other modes stay at their defaults.
GameModeParams readModeParams(const json& from, GameMode mode) {
  json stored;
  read(from, "gameModeParams", stored);
  GameModeParams params;
  switch (mode) {
    case GameMode::Points: return params;
    case GameMode::Targets:
      params.targets = readTargets(stored);
      read(stored, "ordered", params.ordered);
      return params;
    case GameMode::Rescue:
      read(stored, "targetSaved", params.targetSaved);
      read(stored, "maxOnScreen", params.maxOnScreen);
      return params;
    case GameMode::IceAndPuddles:
      read(stored, "iceBecomesPuddle", params.iceBecomesPuddle);
      return params;
  }
  // Reached by numbers such as 4 or 5, since the conversion to GameMode accepts them.
  throw LevelError("gameMode is 1, 2, 3 or 6");
}

TutorialGift readTutorialGift(const json& from) {
  // The null default makes a missing key and a stored null mean the same: no gift.
  const json gift = from.value("tutorialPowerup", json());
  if (gift.is_null()) return TutorialGift::None;
  if (gift == "orb") return TutorialGift::Orb;
  // The orb has to be stored by name. A stored 4 is refused although it is the value of `Orb`, and
  // so is 0.
  if (gift == 1 || gift == 2 || gift == 3) return gift.get<TutorialGift>();
  throw LevelError("tutorialPowerup is 1, 2, 3 or \"orb\"");
}

// The keys that hold one value each, in the order of the record.
void readPlainFields(const json& from, LevelRecord& record) {
  using R = LevelRecord;
  // `gameMode` is filled here for `readModeParams`. The timer, the gift, the mode's settings and
  // the grids are left out because they need more than a plain conversion.
  readFields(
      from, record, mustHave("tileW", &R::tileW), mustHave("tileH", &R::tileH),
      mustHave("gridYOffset", &R::gridY), mustHave("gridXOffset", &R::gridX),
      mustHave("gridW", &R::gridW), mustHave("gridH", &R::gridH),
      mayHave("vScrollingLevel", &R::vScrollingLevel),
      mayHave("hScrollingLevel", &R::hScrollingLevel), mustHave("paddingY", &R::paddingY),
      mustHave("tileTypes", &R::tileTypes), mayHave("colourRefresh", &R::colourRefresh),
      mustHave("levelScores", &R::levelScores), mustHave("turnsAllowed", &R::turnsAllowed),
      mustHave("comboThreshold", &R::comboThreshold), mayHave("fatAlienAmount", &R::fatAlienAmount),
      mayHave("sheildAlienAmount", &R::sheildAlienAmount),
      mayHave("bossAlienAmount", &R::bossAlienAmount), mayHave("dropDelay", &R::dropDelay),
      mustHave("gameMode", &R::gameMode), mayHave("specialObjective", &R::specialObjective),
      mayHave("specialObjectiveOffset", &R::specialObjectiveOffset),
      mayHave("specialImage", &R::specialImage), mayHave("specialImageWH", &R::specialImageWH),
      mayHave("specialDelay", &R::specialDelay), mayHave("tutorial", &R::tutorial),
      mayHave("tutorialHideGrid", &R::tutorialHideGrid),
      mayHave("tutorialMessages", &R::tutorialMessages));
}

}  // namespace

LevelRecord parseLevelRecord(std::string_view text) {
  const json stored = json::parse(text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, malformed text parses to a discarded value, which is not an object
  // either, so both cases end here.
  if (!stored.is_object()) throw LevelError("a level is one JSON object");
  LevelRecord record;
  readPlainFields(stored, record);
  // An untimed level may say so with false.
  if (stored.value("levelTime", json(false)) != false) read(stored, "levelTime", record.levelTime);
  record.gameModeParams = readModeParams(stored, record.gameMode);
  record.tutorialPowerup = readTutorialGift(stored);
  record.level = readGrid<CellCode>(stored, "level");
  record.puddles = readFloor(stored);
  checkLevelRecord(record);
  return record;
}

// Call it once per record, since a second call would add half the content size again. A board that
// scrolls vertically has its stored `gridH`, `paddingY` and `gridY` replaced, but keeps its
// horizontal place.
void placeBoard(LevelRecord& record, float contentWidth, float contentHeight) {
  record.gridX += contentWidth / 2;
  record.gridY += contentHeight / 2;
  if (!record.vScrollingLevel) return;
  record.gridH = static_cast<float>(record.level.rows()) * record.tileH;
  // With a content height of 480, tiles 45 high and 12 rows, `gridH` is 540, `paddingY` is 37.5 +
  // 20 = 57.5 and `gridY` is 270 + 57.5 - 15 = 312.5. The top edge is then at 42.5, near the 37.5
  // of a centred board of nine rows.
  record.paddingY = (contentHeight - maxFlatRows * record.tileH) / 2 + scrollingPadding;
  record.gridY = record.gridH / 2 + record.paddingY - scrollingLift;
}

std::string levelFileName(int world, int level) {
  return fmt::format("levels/world{}/level{}.json", world, level);
}

LevelRecord loadLevelRecord(const std::filesystem::path& resources, int world, int level,
                            float contentWidth, float contentHeight) {
  const std::string name = levelFileName(world, level);
  try {
    const auto text = readFile(resources / name);
    // Thrown inside the try block so that this message gets the file name too.
    if (!text) throw LevelError("there is no such level");
    LevelRecord record = parseLevelRecord(*text);
    placeBoard(record, contentWidth, contentHeight);
    return record;
  } catch (const LevelError& error) {
    throw LevelError(fmt::format("{}: {}", name, error.what()));
  }
}

}  // namespace zubbly
