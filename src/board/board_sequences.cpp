#include "board/board_sequences.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/resources.h"

namespace zubbly {

SequencesRef loadBoardSequences(Resources& resources, int chosenCharacter) {
  const auto load = [&](std::string_view name) {
    return resources.sheet(fmt::format("animations.{}", name), SheetLoadMode::SuffixDescriptor);
  };
  const std::map<std::string, SheetRef> sheets{
      {"tileSheet", load("alienAnims")},
      {"tileSheet1", load("alienAnims1")},
      {"tileSheet2", load("alienAnims2")},
      {"tileSheet3", load("alienAnims3")},
      {"gameSheet", load("gameAnims")},
      {"gameSheet2", load("gameAnims2")},
      {"extraSheet", load("extraAnims")},
      {"charSheet", load(fmt::format("charAnims{}", chosenCharacter))},
  };

  const nlohmann::json table = resources.json("animations/board_sequences.json");
  std::vector<SpriteSequence> sequences;
  for (const auto& row : table.at("sequences")) {
    sequences.push_back({.name = row.at("name"),
                         .start = row.value("start", 1),
                         .count = row.value("count", 1),
                         .frames = row.value("frames", std::vector<int>{}),
                         .time = row.at("time"),
                         .loopCount = row.at("loopCount"),
                         .sheet = sheets.at(row.at("sheet"))});
  }
  return makeSequences(sheets.at("tileSheet"), std::move(sequences));
}

}  // namespace zubbly
