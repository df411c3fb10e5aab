// A motion frozen at one moment: how each named part of a drawing is moved, faded or changed.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zubbly::bake {

using Pivot = std::array<double, 2>;

struct PartPose {
  // The part's name, after the names of the parts that it must lie within.
  std::vector<std::string> selector;
  std::optional<Pivot> pivot;
  double x = 0;
  double y = 0;
  double rotate = 0;
  double skewX = 0;
  double scaleX = 1;
  double scaleY = 1;
  std::optional<double> opacity;
  std::map<std::string, std::string> attributes;

  // As an SVG transform; empty for a part at rest.
  std::string transform(Pivot defaultPivot) const;
};

using Pose = std::vector<PartPose>;

Pose poseAt(const std::vector<nlohmann::ordered_json>& motions, double time);

// The words of a list such as "left eye" or "0 0 40,40".
std::vector<std::string> splitWords(std::string_view text);

}  // namespace zubbly::bake
