// The sprites of one attempt's board: one for each tile and floor piece, and the layers round them.
#pragma once

#include <optional>
#include <string_view>

#include "board/game_state.h"
#include "engine/group.h"
#include "engine/sprite.h"

namespace zubbly {

// Positions are relative to the board's centre unless a name says otherwise.
class BoardView {
 public:
  // Fills an empty group, which must outlive the view.
  BoardView(Group& boardGroup, const GameState& state, SequencesRef sequences);

  Group& boardGroup;
  // From back to front.
  Group& blastShades = boardGroup.add<Group>();
  Group& puddleLayer = boardGroup.add<Group>();
  Group& lineLayer = boardGroup.add<Group>();
  Group& pieceLayer = boardGroup.add<Group>();  // with the ice cubes that the level starts with
  Group& iceLayer = boardGroup.add<Group>();    // ice that ice aliens leave, and what walks over it
  Group& frontLayer = boardGroup.add<Group>();
  Group& noteLayer = boardGroup.add<Group>();  // what the player must not miss among the scores

  Vec2 positionOf(Cell cell) const;
  Vec2 screenPositionOf(Cell cell) const { return boardGroup.localToScreen(positionOf(cell)); }
  // A cell is touched within a diamond, so that a diagonal drag brushes no third tile.
  std::optional<Cell> cellUnder(Vec2 screenPoint) const;

  Sprite& sprite(Cell cell) const { return *sprites_[cell]; }
  Sprite& floorSprite(Cell cell) const { return *floorSprites_[cell]; }

  // Brings the sprite up to date with its tile: standing still, in place, hidden when empty.
  void show(Cell cell);
  // The same for position and opacity alone. A piece fades in as it enters from above.
  void place(Cell cell);
  void showFloor(Cell cell);
  // A piece on its way is drawn in front of all ice, and stays there after it has arrived until
  // the next piece is eaten, which brings the ice back over every piece at rest.
  void lift(Cell cell);
  void land(Cell cell) { --travelling_[cell]; }
  void bringIceToFront();

  // Plays an action of the tile's family, such as "land", and then stands still again.
  void play(Cell cell, std::string_view action);
  // Stays on the action's last frame.
  void hold(Cell cell, std::string_view action);
  void playSequence(Cell cell, std::string_view name);
  bool isShowing(Cell cell, std::string_view action) const;

  bool hasSequence(std::string_view name) const { return sequences_->find(name) != nullptr; }
  Millis timeOf(std::string_view name) const;
  // A further sprite, resting on the first frame of a sequence.
  Sprite& addSprite(Group& layer, std::string_view name, Vec2 position);

 private:
  const GameState& state_;
  SequencesRef sequences_;
  Grid<Sprite*> sprites_;
  Grid<Sprite*> floorSprites_;
  Grid<FloorCode> floorShown_;  // what each floor sprite showed when it was last brought up to date
  Grid<int> travelling_;        // routes under way to each cell
};

}  // namespace zubbly
