/*
 * Walks the tree depth first and lists the objects that have an appearance, passing ids and
 * opacity down from the groups. A hidden group takes all it holds out of the list.
 */
#include "engine/survey.h"

#include "engine/group.h"

namespace zubbly {
namespace {

void collect(const DisplayObject& object, const std::string& outerId, float outerAlpha,
             std::vector<SeenObject>& seen) {
  if (!object.shows()) return;
  const std::string& id = object.id.empty() ? outerId : object.id;
  // Opacities multiply: 0.5 within a group of 0.5 is seen as 0.25.
  const float alpha = outerAlpha * object.alpha;
  if (const auto* group = dynamic_cast<const Group*>(&object)) {
    for (const auto& child : group->children()) collect(*child, id, alpha, seen);
  } else if (auto appearance = object.appearance()) {
    seen.push_back({std::move(*appearance), id, alpha, object.bounds()});
  }
}

}  // namespace

std::vector<SeenObject> survey(const Group& group) {
  std::vector<SeenObject> seen;
  collect(group, {}, 1, seen);
  return seen;
}

}  // namespace zubbly
