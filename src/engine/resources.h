// Loads what the build has baked, by name and in the screen's scale, and shares it between users.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/image_sheet.h"
#include "engine/screen.h"

namespace zubbly {

class BitmapFont;
class Graphics;

// A resource is missing or malformed. The message names it.
struct ResourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Every function that takes a name throws ResourceError where it cannot deliver.
class Resources {
 public:
  Resources(std::filesystem::path folder, Graphics& graphics, const Screen& screen);

  std::filesystem::path path(std::string_view name) const;
  nlohmann::json json(std::string_view name) const;

  // "images/general/btn_ok_1.png": the file of the screen's scale, or the next smaller there is.
  std::shared_ptr<Texture> texture(std::string_view name);
  // "images.coins.coinUi"
  SheetRef sheet(std::string_view stem, SheetLoadMode mode);
  // "bubbleBitmapRed"
  std::shared_ptr<const BitmapFont> bitmapFont(std::string_view name);

  // Drops the sheets, fonts and textures that nobody holds, so that their next load is fresh.
  void releaseUnused();

 private:
  template <typename T>
  using Cache = std::map<std::string, std::shared_ptr<T>, std::less<>>;

  std::filesystem::path scaledPath(std::string_view name) const;

  std::filesystem::path folder_;
  Graphics& graphics_;
  Screen screen_;
  std::map<std::string, std::weak_ptr<Texture>> textures_;
  std::set<std::shared_ptr<Texture>> recentTextures_;  // asked for since releaseUnused()
  Cache<const ImageSheet> sheets_;
  Cache<const BitmapFont> fonts_;
};

}  // namespace zubbly
