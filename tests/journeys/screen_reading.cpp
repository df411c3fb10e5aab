/*
 * Reads the display tree as a player would see it. One recursive walk over the showing objects
 * serves all three public functions, which differ in what their visitor collects. Finding the
 * reachable controls takes a second step, a hit test at the centre of each candidate, because an
 * object can show and still lie beneath another.
 */
#include "journeys/screen_reading.h"

#include <cxxabi.h>

#include <cstdlib>

#include "scenes/cutscenes/cutscene_stage.h"
#include "ui/banner.h"
#include "ui/sliding_panel.h"

namespace zubbly {
namespace {

// A hidden child is skipped together with everything inside it. The group passed in is not visited
// itself.
template <typename Visitor>
void visitShowing(const Group& group, const Visitor& visit) {
  for (const auto& child : group.children()) {
    if (!child->shows()) continue;
    visit(*child);
    if (const auto* inner = dynamic_cast<const Group*>(child.get())) visitShowing(*inner, visit);
  }
}

template <typename Type>
bool is(const DisplayObject& object) {
  return dynamic_cast<const Type*>(&object) != nullptr;
}

// Keeps what follows the last colon: "zubbly::ShopStore" becomes "ShopStore". Without a colon,
// rfind gives npos, and adding 1 wraps to 0, so the whole name stays. The demangled text comes
// from malloc, hence std::free.
std::string className(const DisplayObject& object) {
  const std::unique_ptr<char, void (*)(void*)> full(
      abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = full.get();
  return name.substr(name.rfind(':') + 1);
}

// Starts at the parent of the overlay layer, so that its sibling layers are searched too. A hit
// without a listener passes the touch up to its nearest ancestor that has one.
const DisplayObject* firstListenerAt(Engine& engine, Vec2 position) {
  std::vector<DisplayObject*> hits;
  engine.overlayLayer().parent()->collectHits(position, true, hits);
  for (const DisplayObject* hit : hits) {
    for (; hit; hit = hit->parent()) {
      if (hit->onTouch) return hit;
    }
  }
  return nullptr;
}

}  // namespace

std::vector<Control> reachableControls(Engine& engine) {
  const Rect screen = engine.screen().area();
  std::vector<Control> controls;
  visitShowing(engine.stage(), [&](const DisplayObject& object) {
    if (!object.onTouch) return;
    const Rect bounds = object.bounds();
    // A listener as wide as the screen counts as a backdrop, not as a control.
    const bool isBackdrop = bounds.width >= screen.width;
    if (isBackdrop || !screen.contains(bounds.centre())) return;
    if (firstListenerAt(engine, bounds.centre()) == &object) {
      controls.push_back({object.id, bounds.centre()});
    }
  });
  return controls;
}

std::set<std::string> openScreens(const Engine& engine) {
  std::set<std::string> names;
  visitShowing(engine.stage(), [&](const DisplayObject& object) {
    if (is<Scene>(object) || is<SlidingPanel>(object) || is<Banner>(object)) {
      names.insert(className(object));
    } else if (const auto* stage = dynamic_cast<const CutsceneStage*>(&object)) {
      // The braces hold two separate names, so a cutscene adds both to the set.
      names.insert({"CutsceneStage", std::string(stage->cutscene().background)});
    }
  });
  return names;
}

// A banner on the stage does not count as cover, although openScreens names it.
bool isSceneCovered(Engine& engine) {
  bool panelOpen = false;
  visitShowing(engine.stage(),
               [&](const DisplayObject& object) { panelOpen |= is<SlidingPanel>(object); });
  return panelOpen || engine.alerts().showing() || engine.alerts().activityShowing() ||
         !engine.overlayLayer().children().empty() || !engine.systemLayer().children().empty();
}

}  // namespace zubbly
