// What the operating system shows around the game.
#pragma once

namespace zubbly {

class SystemUi {
 public:
  virtual ~SystemUi() = default;

  // Hides the status and navigation bars until they are swiped in. System dialogs undo it.
  virtual void setImmersive() = 0;
  // The number on the game's icon; 0 shows none.
  virtual void setBadge(int number) = 0;
};

}  // namespace zubbly
