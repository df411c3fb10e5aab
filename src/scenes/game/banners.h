// The banners of a level: its mission, a power-up being used, and a board without moves.
#pragma once

#include "scenes/game/rules/mission.h"
#include "ui/banner.h"

namespace zubbly {

class Board;
class Services;

enum class BannerKind { NoMoves, Megamind, DoublePoints, Teleport };

// Writes the title, the text and the icon round the group's origin.
void addMission(Group& panel, const Mission& mission);

// These lock the board's input while they are up, and end with the attempt.
void showPowerupBanner(Board& board, Services& services, BannerKind kind, Action onDone = {});
// A touch or the back key ends its hold. `cues.onDrop` is not called.
Banner& showMissionBanner(Board& board, Services& services, const Mission& mission, Millis delay,
                          BannerCues cues);

}  // namespace zubbly
