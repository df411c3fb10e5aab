// Reads level files, "levels/world<W>/level<L>.json" in the resources, into checked records.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "catalogue/level_checks.h"
#include "catalogue/level_record.h"

namespace zubbly {

std::string levelFileName(int world, int level);

// A fresh record, placed in a content area of the given size. Throws a LevelError that names the
// file and the rule when the level is missing or invalid.
LevelRecord loadLevelRecord(const std::filesystem::path& resources, int world, int level,
                            float contentWidth, float contentHeight);

// The checked record of a level file's text, with `gridX` and `gridY` still offsets from the
// centre.
LevelRecord parseLevelRecord(std::string_view text);

// Turns the offsets into a place on the screen. A scrolling board hangs from the top instead.
void placeBoard(LevelRecord& record, float contentWidth, float contentHeight);

}  // namespace zubbly
