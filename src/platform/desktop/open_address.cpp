/*
 * Passes an address to SDL, and prints SDL's reason on the console if that fails.
 */
#include "platform/desktop/open_address.h"

#include <SDL.h>

#include "platform/host.h"

namespace zubbly {

void openInDesktop(Console& console, const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) {
    console.print("Could not open " + address + ": " + SDL_GetError());
  }
}

}  // namespace zubbly
