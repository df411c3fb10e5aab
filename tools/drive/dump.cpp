/*
 * Turns a running simulation into one JSON object: the scene and screen size, what a survey of the
 * stage finds, the journal's events, and the board when there is a game to snapshot. dump()
 * gathers these and leaves the details to the describe() overloads, which handle a seen object, a
 * tile and a whole game. It is more than a reading, since the events leave the journal as they are
 * written.
 */
#include "dump.h"

#include <nlohmann/json.hpp>

#include "app/simulation.h"
#include "engine/survey.h"
#include "scenes/game/game_snapshot.h"

namespace zubbly {
namespace {

using Json = nlohmann::json;

// Keeps three decimals: 0.12345 becomes 123.45, rounds to 123 and comes out as 0.123.
double rounded(double value) {
  return std::round(value * 1000) / 1000;
}

Json describe(const SeenObject& seen) {
  const auto& [left, top, width, height] = seen.bounds;
  Json object{{"alpha", rounded(seen.alpha)},
              {"bounds", {rounded(left), rounded(top), rounded(width), rounded(height)}}};
  // An empty image, frame or id, or an absent text, leaves its key out, so a reader has to test
  // for the key.
  const auto& [image, frame, text] = seen.appearance;
  if (!image.empty()) object["image"] = image;
  if (!frame.empty()) object["frame"] = frame;
  if (text) object["text"] = *text;
  if (!seen.id.empty()) object["id"] = seen.id;
  return object;
}

Json describe(const TileSnapshot& tile) {
  return {{"type", tile.type},
          {"frameId", nameOf(tile.frameId)},
          {"lives", tile.lives},
          {"isPopped", tile.isPopped},
          {"floor", tile.floor},
          {"lit", tile.lit},
          {"x", rounded(tile.position.x)},
          {"y", rounded(tile.position.y)}};
}

Json describe(const GameSnapshot& game) {
  Json tiles = Json::array();
  for (const TileSnapshot& tile : game.tiles) tiles.push_back(describe(tile));
  return {{"score", game.score},
          {"movesUsed", game.movesUsed},
          {"turnsAllowed", game.turnsAllowed},
          {"powerLevel", game.powerLevel},
          {"levelOver", game.levelOver},
          {"tutorialActive", game.tutorialActive},
          {"rows", game.tiles.rows()},
          {"cols", game.tiles.cols()},
          {"ready", game.ready},
          {"tiles", std::move(tiles)}};
}

}  // namespace

Json dump(Simulation& simulation) {
  Engine& engine = simulation.game.engine;
  const Screen& screen = engine.screen();
  Json state{{"scene", engine.scenes().currentName()},
             {"content", {std::lround(screen.width), std::lround(screen.height)}},
             {"objects", Json::array()},
             {"events", Json::array()}};
  for (const SeenObject& seen : survey(engine.stage())) state["objects"].push_back(describe(seen));
  // Taking empties the journal, so a second dump reports what has happened since this one.
  for (const auto& [kind, name] : simulation.journal.take()) {
    state["events"].push_back({{"kind", kind}, {"name", name}});
  }
  // Without a snapshot the "game" key is missing rather than null.
  if (const auto game = takeGameSnapshot(engine)) state["game"] = describe(*game);
  return state;
}

}  // namespace zubbly
