// A unit of baking, and the kinds of it that a recipe can ask for.
#pragma once

#include <functional>

#include "bake/sources.h"

namespace zubbly::bake {

// File contents by their names in the resource folder.
using Outputs = std::map<std::string, std::string>;

struct Work {
  // Everything that the outputs depend on: while this stays the same, they are not made again.
  std::string inputs;
  std::function<Outputs()> make;
};

// One entry of a section of a recipe.
struct Order {
  std::string name;
  Json entry;
  Path recipe;
};

Work preparePicture(const Order& order, Sources& sources);
Work prepareAtlas(const Order& order, Sources& sources);
Work prepareFont(const Order& order, Sources& sources);
Work prepareEffect(const Order& order, Sources& sources);
Work prepareTrack(const Order& order, Sources& sources);
Work prepareCopy(const Order& order, Sources& sources);

struct JobKind {
  std::string_view section;
  Work (*prepare)(const Order&, Sources&);
  // Raise it when the same inputs begin to give other outputs, so that caches are not trusted.
  int version;
};

inline constexpr JobKind copyKind{"copies", prepareCopy, 1};

inline constexpr std::array jobKinds{
    JobKind{"atlases", prepareAtlas, 3}, JobKind{"pictures", preparePicture, 1},
    JobKind{"fonts", prepareFont, 2},    JobKind{"effects", prepareEffect, 1},
    JobKind{"tracks", prepareTrack, 1},  copyKind,
};

struct Job {
  JobKind kind;
  Order order;
};

}  // namespace zubbly::bake
