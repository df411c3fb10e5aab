// The table of every animation that a board sprite plays.
#pragma once

#include <string>
#include <string_view>

#include "board/tile.h"
#include "engine/sprite.h"

namespace zubbly {

class Resources;
class SharedSheets;

// The hero's rows come from the sheet of the chosen character.
SequencesRef loadBoardSequences(Resources& resources, SharedSheets& shared);

// A piece's sequences are named by an action and its family: "land1", "idleGhost".
inline std::string sequenceName(std::string_view action, FrameId frameId) {
  return std::string(action).append(nameOf(frameId));
}

}  // namespace zubbly
