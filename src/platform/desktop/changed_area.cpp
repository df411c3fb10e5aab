#include "platform/desktop/changed_area.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace zubbly {
namespace {

// What an area costs beyond its pixels, as a share of the screen: one more pass over the frame.
constexpr float costOfAnArea = 0.01f;
constexpr std::size_t mostAreas = 8;
// Corners that slide together agree to rounding, in content units.
constexpr float sameSlide = 1e-3f;

struct Triangle {
  const DrawBatch* batch;
  std::span<const Vertex, 3> corners;

  bool operator==(const Triangle& other) const {
    return batch->texture == other.batch->texture && batch->blend == other.batch->blend &&
           batch->clip == other.batch->clip && std::ranges::equal(corners, other.corners);
  }

  Rect bounds() const {
    Rect box = Rect::between(corners[0].position, corners[0].position);
    for (const Vertex& corner : corners.subspan<1>()) {
      box = box.including(Rect::between(corner.position, corner.position));
    }
    return box;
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

float extent(const Rect& area) {
  return area.width * area.height;
}

class Areas {
 public:
  explicit Areas(const Rect& screen) : screen_(screen), perArea_(costOfAnArea * extent(screen)) {}

  // A larger area may reach further ones, so joining goes on until nothing is near.
  void add(Rect box) {
    box = box.intersection(screen_);
    if (box.empty()) return;
    for (auto near = nearTo(box); near != areas_.end(); near = nearTo(box)) {
      box = box.including(*near);
      areas_.erase(near);
    }
    areas_.push_back(box);
    if (areas_.size() > 2 * mostAreas) joinDown(mostAreas);
  }

  std::vector<Rect> take() {
    joinDown(mostAreas);
    return std::move(areas_);
  }

 private:
  std::vector<Rect>::iterator nearTo(const Rect& box) {
    return std::ranges::find_if(
        areas_, [this, &box](const Rect& area) { return costOfJoining(area, box) <= 0; });
  }

  // Joins the two that cost least to join, until no more than `count` are left.
  void joinDown(std::size_t count) {
    while (areas_.size() > count) {
      auto best = std::pair{areas_.begin(), areas_.begin() + 1};
      for (auto one = areas_.begin(); one != areas_.end(); ++one) {
        for (auto other = one + 1; other != areas_.end(); ++other) {
          if (costOfJoining(*one, *other) < costOfJoining(*best.first, *best.second)) {
            best = {one, other};
          }
        }
      }
      *best.first = best.first->including(*best.second);
      areas_.erase(best.second);
    }
  }

  // What redrawing two areas as one adds to the pixels drawn, less the pass that it saves.
  float costOfJoining(const Rect& one, const Rect& other) const {
    return extent(one.including(other)) - extent(one) - extent(other) - perArea_;
  }

  Rect screen_;
  float perArea_;
  std::vector<Rect> areas_;
};

// Whether `after` is `before` slid by less than a pixel, and by the same amount at each corner.
bool slidSlightly(std::span<const Vertex> before, std::span<const Vertex> after, Vec2 pixel) {
  const Vec2 slide{after[0].position.x - before[0].position.x,
                   after[0].position.y - before[0].position.y};
  if (std::abs(slide.x) >= pixel.x || std::abs(slide.y) >= pixel.y) return false;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const Vertex& was = before[i];
    const Vertex& is = after[i];
    if (was.colour != is.colour || was.uv != is.uv ||
        std::abs(is.position.x - was.position.x - slide.x) > sameSlide ||
        std::abs(is.position.y - was.position.y - slide.y) > sameSlide) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::vector<Rect> changedAreas(const DrawList& before, const DrawList& after) {
  const Rect whole{0, 0, after.content.width, after.content.height};
  if (before.content != after.content || before.background != after.background) return {whole};

  // Whatever came or went lies between what the two lists begin with and what they end with.
  auto old = trianglesOf(before);
  auto fresh = trianglesOf(after);
  while (!old.empty() && !fresh.empty() && old.back() == fresh.back()) {
    old.pop_back();
    fresh.pop_back();
  }
  Areas areas(whole);
  for (std::size_t i = 0; i < std::max(old.size(), fresh.size()); ++i) {
    if (i < old.size() && i < fresh.size() && old[i] == fresh[i]) continue;
    if (i < old.size()) areas.add(old[i].bounds());
    if (i < fresh.size()) areas.add(fresh[i].bounds());
  }
  return areas.take();
}

// The triangles of a batch that changed one after another are held together or not at all, so
// that pieces of one picture cannot part.
DrawList holdingSlowMovers(const DrawList& shown, DrawList frame, Vec2 pixel) {
  if (shown.content != frame.content || shown.batches.size() != frame.batches.size()) return frame;
  std::size_t first = 0;
  for (std::size_t batch = 0; batch < frame.batches.size(); ++batch) {
    if (!(shown.batches[batch] == frame.batches[batch])) break;
    const std::size_t end = first + frame.batches[batch].vertexCount;
    for (std::size_t run = first; run < end;) {
      std::size_t runEnd = run;
      while (runEnd < end && !std::equal(&frame.vertices[runEnd], &frame.vertices[runEnd] + 3,
                                         &shown.vertices[runEnd])) {
        runEnd += 3;
      }
      const auto was = std::span(shown.vertices).subspan(run, runEnd - run);
      const auto is = std::span(frame.vertices).subspan(run, runEnd - run);
      if (!was.empty() && slidSlightly(was, is, pixel)) std::ranges::copy(was, is.begin());
      run = std::max(runEnd, run + 3);
    }
    first = end;
  }
  return frame;
}

}  // namespace zubbly
