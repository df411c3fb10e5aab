/*
 * Joins the rows of the animation table in JSON to the sprite sheets that they name, and returns
 * them as one set of sequences.
 */
#include "board/board_sequences.h"

#include <nlohmann/json.hpp>

#include "engine/resources.h"
#include "services/shared_sheets.h"

namespace zubbly {

SequencesRef loadBoardSequences(Resources& resources, SharedSheets& shared) {
  const std::map<std::string, SheetRef> sheets{
      {"tileSheet", shared.tileSheet()},   {"tileSheet1", shared.tileSheet1()},
      {"tileSheet2", shared.tileSheet2()}, {"tileSheet3", shared.tileSheet3()},
      {"gameSheet", shared.gameSheet()},   {"gameSheet2", shared.gameSheet2()},
      {"extraSheet", shared.extraSheet()}, {"charSheet", shared.charSheet()},
  };

  const nlohmann::json table = resources.json("animations/board_sequences.json");
  std::vector<SpriteSequence> sequences;
  for (const auto& row : table.at("sequences")) {
    // Both at() calls throw, so a row with no sheet, or with a sheet missing from the map above,
    // stops the load instead of leaving a sequence without its picture.
    sequences.emplace_back(SpriteSequence::fromJson(row)).sheet = sheets.at(row.at("sheet"));
  }
  return makeSequences(sheets.at("tileSheet"), std::move(sequences));
}

}  // namespace zubbly
