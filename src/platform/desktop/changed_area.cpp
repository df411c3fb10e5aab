#include "platform/desktop/changed_area.h"

#include <optional>
#include <span>

namespace zubbly {
namespace {

struct Triangle {
  const DrawBatch* batch;
  std::span<const Vertex, 3> corners;

  bool operator==(const Triangle& other) const {
    return batch->texture == other.batch->texture && batch->blend == other.batch->blend &&
           batch->clip == other.batch->clip && std::ranges::equal(corners, other.corners);
  }
};

std::vector<Triangle> trianglesOf(const DrawList& list) {
  std::vector<Triangle> triangles;
  const Vertex* next = list.vertices.data();
  for (const DrawBatch& batch : list.batches) {
    for (const Vertex* end = next + batch.vertexCount; next != end; next += 3) {
      triangles.push_back({&batch, std::span<const Vertex, 3>(next, 3)});
    }
  }
  return triangles;
}

}  // namespace

Rect changedArea(const DrawList& before, const DrawList& after) {
  const Rect whole{0, 0, after.content.width, after.content.height};
  if (before.content != after.content || before.background != after.background) return whole;

  std::optional<Rect> area;
  const auto add = [&area](const Triangle& triangle) {
    for (const Vertex& corner : triangle.corners) {
      const Rect point = Rect::between(corner.position, corner.position);
      area = area.value_or(point).including(point);
    }
  };

  // Whatever came or went lies between what the two lists begin with and what they end with.
  auto old = trianglesOf(before);
  auto fresh = trianglesOf(after);
  while (!old.empty() && !fresh.empty() && old.back() == fresh.back()) {
    old.pop_back();
    fresh.pop_back();
  }
  for (std::size_t i = 0; i < std::max(old.size(), fresh.size()); ++i) {
    if (i < old.size() && i < fresh.size() && old[i] == fresh[i]) continue;
    if (i < old.size()) add(old[i]);
    if (i < fresh.size()) add(fresh[i]);
  }
  return area ? area->intersection(whole) : Rect{};
}

}  // namespace zubbly
