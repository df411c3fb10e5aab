/*
 * Finds files under one folder and keeps what it loads for sharing. Sheets and fonts are held by
 * their caches, and both get their image through texture(), which itself keeps only weak
 * references plus a set of recent requests. releaseUnused() empties that set and drops cache
 * entries without an outside holder.
 */
#include "engine/resources.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/bitmap_font.h"
#include "platform/graphics.h"

namespace zubbly {
namespace {

constexpr std::array<std::string_view, 2> largerScales{"@4x", "@2x"};

template <typename Cache, typename Load>
auto cached(Cache& cache, std::string_view name, Load load) {
  // The load runs before anything is inserted, so a failed one leaves no entry and the next
  // request tries again. Only JSON errors are translated here; a ResourceError passes through as
  // it is.
  if (const auto found = cache.find(name); found != cache.end()) return found->second;
  try {
    return cache.emplace(name, load()).first->second;
  } catch (const nlohmann::json::exception& error) {
    throw ResourceError(fmt::format("malformed resource {}: {}", name, error.what()));
  }
}

}  // namespace

Resources::Resources(std::filesystem::path folder, Graphics& graphics, const Screen& screen)
    : folder_(std::move(folder)), graphics_(graphics), screen_(screen) {}

std::filesystem::path Resources::path(std::string_view name) const {
  auto file = folder_ / name;
  if (!exists(file)) throw ResourceError(fmt::format("missing resource {}", file.string()));
  return file;
}

nlohmann::json Resources::json(std::string_view name) const {
  // The last argument turns exceptions off; a syntax error comes back as a discarded value
  // instead.
  auto value = nlohmann::json::parse(std::ifstream(path(name)), nullptr, false);
  if (value.is_discarded()) throw ResourceError(fmt::format("{} is not valid JSON", name));
  return value;
}

std::filesystem::path Resources::scaledPath(std::string_view name) const {
  // Without a dot, rfind() gives npos and the minimum is the name's end, so the suffix is appended
  // there.
  const auto dot = std::min(name.rfind('.'), name.size());
  for (auto suffix = std::ranges::find(largerScales, screen_.scaleSuffix);
       suffix != largerScales.end(); ++suffix) {
    auto file = folder_ / fmt::format("{}{}{}", name.substr(0, dot), *suffix, name.substr(dot));
    if (exists(file)) return file;
  }
  return path(name);
}

std::shared_ptr<Texture> Resources::texture(std::string_view name) {
  std::weak_ptr<Texture>& known = textures_[std::string(name)];
  auto texture = known.lock();
  // An expired or new entry is loaded; if that throws, the entry stays empty and is tried again
  // next time.
  if (!texture) known = texture = graphics_.loadTexture(scaledPath(name));
  // Keeps the texture alive until releaseUnused(), even if the caller drops it at once.
  recentTextures_.insert(texture);
  return texture;
}

SheetRef Resources::sheet(std::string_view stem, SheetLoadMode mode) {
  std::string base(stem);
  // "images.coins.coinUi" becomes images/coins/coinUi, to which .json and .png are added.
  std::ranges::replace(base, '.', '/');
  const bool suffixed = mode == SheetLoadMode::SuffixDescriptor;
  const auto descriptor = fmt::format("{}{}.json", base, suffixed ? screen_.scaleSuffix : "");
  return cached(sheets_, descriptor, [&] {
    const std::string image = base + ".png";
    // The image may fall back to a smaller scale, but the descriptor must exist under its exact
    // name.
    return std::make_shared<ImageSheet>(image, texture(image),
                                        SheetDescriptor::fromJson(json(descriptor)),
                                        suffixed ? screen_.scaleForSuffix : 1);
  });
}

std::shared_ptr<const BitmapFont> Resources::bitmapFont(std::string_view name) {
  return cached(fonts_, name, [&] {
    return std::make_shared<BitmapFont>(json(fmt::format("fonts/{}.json", name)),
                                        texture(fmt::format("fonts/{}.png", name)));
  });
}

// A texture goes with its last holder, which may be the frame that is still on the screen.
void Resources::releaseUnused() {
  // A count of 1 means that the cache is the only holder. Textures need no such test: they expire
  // once the dropped sheets, the fonts and recentTextures_ let go and no one else holds them.
  const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
  std::erase_if(sheets_, unused);
  std::erase_if(fonts_, unused);
  recentTextures_.clear();
}

}  // namespace zubbly
