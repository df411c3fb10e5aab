/*
 * Loads the shared sheets on demand and keeps them by stem, so that repeated requests return the
 * same sheet. Only the hero's sheet is ever let go.
 */
#include "services/shared_sheets.h"

#include "engine/resources.h"
#include "services/player.h"

namespace zubbly {

SharedSheets::SharedSheets(Resources& resources, const Player& player)
    : resources_(resources), player_(player) {
  updateCharacterSheets();
}

void SharedSheets::loadAll() {
  using Self = SharedSheets;
  for (const auto load :
       {&Self::tileSheet, &Self::tileSheet1, &Self::tileSheet2, &Self::tileSheet3, &Self::gameSheet,
        &Self::gameSheet2, &Self::extraSheet, &Self::charSheet}) {
    (this->*load)();
  }
}

void SharedSheets::updateCharacterSheets() {
  // Must come before the stem changes, since the old stem is the key of the sheet to drop.
  kept_.erase(characterStem_);
  characterStem_ = "animations.charAnims" + std::to_string(player_.chosenCharacter);
}

SheetRef SharedSheets::keep(const std::string& stem) {
  // The lookup creates an empty entry for a new stem, and the test below then loads it once.
  SheetRef& sheet = kept_[stem];
  if (!sheet) sheet = resources_.sheet(stem, SheetLoadMode::SuffixDescriptor);
  return sheet;
}

}  // namespace zubbly
