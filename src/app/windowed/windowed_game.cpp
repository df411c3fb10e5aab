/*
 * Puts a game on the desktop: the window comes first, because its true pixel size decides which
 * device the game is told it has. The game is then handed the window's graphics and plain pointers
 * to the sound, web and keyring, which stand before it in the class and so outlive it.
 */
#include "app/windowed/windowed_game.h"

#include "platform/desktop/curl_web.h"
#include "platform/desktop/keyring.h"
#include "platform/desktop/open_address.h"

namespace zubbly {
namespace {

Size screenOf(const DeviceInfo& device) {
  return {static_cast<float>(device.pixelWidth), static_cast<float>(device.pixelHeight)};
}

// A HiDPI window has twice the pixels asked for, and deserves the pictures to match.
DeviceInfo asShownIn(const Window& window, DeviceInfo device) {
  // A request for 640x1136 that gets a window 1280 pixels wide becomes 1280x2272; at 960 wide it
  // stays 640x1136.
  if (window.pixelSize().width >= 2 * screenOf(device).width) {
    device.pixelWidth *= 2;
    device.pixelHeight *= 2;
  }
  return device;
}

}  // namespace

WindowedGame::WindowedGame(const DeviceInfo& device, const std::filesystem::path& documents,
                           std::uint64_t seed)
    : window_(console_, "Zubbly", screenOf(device)),
      folders_(desktopFolders(documents)),
      web_(makeCurlWeb()),
      keyring_(makeKeyring(folders_.documents)),
      game_({asShownIn(window_, device), folders_, console_, clock_, window_.graphics(), journal_},
            seed,
            {.audio = &audio_,
             .web = web_.get(),
             .credentials = keyring_.get(),
             .openAddress = std::bind_front(openInDesktop, std::ref(console_))}) {
  window_.setIcon(folders_.resources / "images/icon.png");
  // Called from the body, when every member, the loop included, has been built.
  game_.start();
}

}  // namespace zubbly
