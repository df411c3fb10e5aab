// The animation sheets that every screen shares.
#pragma once

#include <map>
#include <string>

#include "engine/image_sheet.h"

namespace zubbly {

class Player;
class Resources;

// A sheet is loaded by `loadAll` or when it is first asked for, and then stays for the whole run.
class SharedSheets {
 public:
  SharedSheets(Resources& resources, const Player& player);

  SheetRef tileSheet() { return keep("animations.alienAnims"); }
  SheetRef tileSheet1() { return keep("animations.alienAnims1"); }
  SheetRef tileSheet2() { return keep("animations.alienAnims2"); }
  SheetRef tileSheet3() { return keep("animations.alienAnims3"); }
  SheetRef gameSheet() { return keep("animations.gameAnims"); }
  SheetRef gameSheet2() { return keep("animations.gameAnims2"); }
  SheetRef extraSheet() { return keep("animations.extraAnims"); }
  SheetRef charSheet() { return keep(characterStem_); }

  // So that the first level need not wait for them, and a missing one is noticed at start-up.
  void loadAll();
  // Makes `charSheet` that of the player's `chosenCharacter`, and lets the last hero's go.
  void updateCharacterSheets();

 private:
  SheetRef keep(const std::string& stem);

  Resources& resources_;
  const Player& player_;
  std::string characterStem_;
  std::map<std::string, SheetRef> kept_;
};

}  // namespace zubbly
