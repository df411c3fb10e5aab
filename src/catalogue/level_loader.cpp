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
  if (from.contains(key)) read(from, key, into);
}

template <typename T>
void readOptional(const json& from, const char* key, std::optional<T>& into) {
  if (from.contains(key)) read(from, key, into.emplace());
}

template <typename Code>
Grid<Code> readGrid(const json& from, const char* key) {
  std::vector<std::vector<Code>> rows;
  read(from, key, rows);
  if (rows.empty()) throw LevelError(fmt::format("{} has at least one row", key));
  Grid<Code> grid(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
  auto next = grid.begin();
  for (const auto& row : rows) {
    if (row.size() != rows[0].size()) {
      throw LevelError(fmt::format("all rows of {} have one length", key));
    }
    next = std::ranges::copy(row, next).out;
  }
  return grid;
}

Grid<FloorCode> readFloor(const json& from) {
  if (!from.contains("puddles")) return {};
  auto floor = readGrid<FloorCode>(from, "puddles");
  for (FloorCode& code : floor) {
    if (code == FloorCode{floorMarker}) code = FloorCode::NoFloor;
    if (code < FloorCode::NoFloor || code > FloorCode::IceCube) {
      throw LevelError("puddles holds only floor codes");
    }
  }
  return floor;
}

std::vector<LevelTarget> readTargets(const json& params) {
  std::vector<json> entries;
  read(params, "targets", entries);
  std::vector<LevelTarget> targets;
  for (const json& entry : entries) {
    LevelTarget& target = targets.emplace_back();
    read(entry, "tile", target.tile);
    read(entry, "frame", target.frame);
    readOptional(entry, "amount", target.amount);
    read(entry, "target", target.target);
    readOptional(entry, "name", target.name);
  }
  return targets;
}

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
  throw LevelError("gameMode is 1, 2, 3 or 6");
}

TutorialGift readTutorialGift(const json& from) {
  const json gift = from.value("tutorialPowerup", json());
  if (gift.is_null()) return TutorialGift::None;
  if (gift == "orb") return TutorialGift::Orb;
  if (gift == 1 || gift == 2 || gift == 3) return gift.get<TutorialGift>();
  throw LevelError("tutorialPowerup is 1, 2, 3 or \"orb\"");
}

void readGeometry(const json& from, LevelRecord& record) {
  read(from, "tileW", record.tileW);
  read(from, "tileH", record.tileH);
  read(from, "gridYOffset", record.gridY);
  read(from, "gridXOffset", record.gridX);
  read(from, "gridW", record.gridW);
  read(from, "gridH", record.gridH);
  readOptional(from, "vScrollingLevel", record.vScrollingLevel);
  readOptional(from, "hScrollingLevel", record.hScrollingLevel);
  read(from, "paddingY", record.paddingY);
}

void readRules(const json& from, LevelRecord& record) {
  read(from, "tileTypes", record.tileTypes);
  readOptional(from, "colourRefresh", record.colourRefresh);
  read(from, "levelScores", record.levelScores);
  read(from, "turnsAllowed", record.turnsAllowed);
  read(from, "comboThreshold", record.comboThreshold);
  if (from.value("levelTime", json(false)) != false) read(from, "levelTime", record.levelTime);
  readOptional(from, "fatAlienAmount", record.fatAlienAmount);
  readOptional(from, "sheildAlienAmount", record.sheildAlienAmount);
  readOptional(from, "bossAlienAmount", record.bossAlienAmount);
  readOptional(from, "dropDelay", record.dropDelay);
  read(from, "gameMode", record.gameMode);
  record.gameModeParams = readModeParams(from, record.gameMode);
}

void readPresentation(const json& from, LevelRecord& record) {
  readOptional(from, "specialObjective", record.specialObjective);
  readOptional(from, "specialObjectiveOffset", record.specialObjectiveOffset);
  readOptional(from, "specialImage", record.specialImage);
  readOptional(from, "specialImageWH", record.specialImageWH);
  readOptional(from, "specialDelay", record.specialDelay);
  readOptional(from, "tutorial", record.tutorial);
  readOptional(from, "tutorialHideGrid", record.tutorialHideGrid);
  record.tutorialPowerup = readTutorialGift(from);
  readOptional(from, "tutorialMessages", record.tutorialMessages);
}

}  // namespace

LevelRecord parseLevelRecord(std::string_view text) {
  const json stored = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!stored.is_object()) throw LevelError("a level is one JSON object");
  LevelRecord record;
  readGeometry(stored, record);
  readRules(stored, record);
  readPresentation(stored, record);
  record.level = readGrid<CellCode>(stored, "level");
  record.puddles = readFloor(stored);
  checkLevelRecord(record);
  return record;
}

void placeBoard(LevelRecord& record, float contentWidth, float contentHeight) {
  record.gridX += contentWidth / 2;
  record.gridY += contentHeight / 2;
  if (!record.vScrollingLevel) return;
  record.gridH = static_cast<float>(record.level.rows()) * record.tileH;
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
    if (!text) throw LevelError("there is no such level");
    LevelRecord record = parseLevelRecord(*text);
    placeBoard(record, contentWidth, contentHeight);
    return record;
  } catch (const LevelError& error) {
    throw LevelError(fmt::format("{}: {}", name, error.what()));
  }
}

}  // namespace zubbly
