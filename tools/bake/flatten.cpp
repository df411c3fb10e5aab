/*
 * Writes an SVG element, as it stands at one moment of its motions, as plain SVG text that needs
 * no other file. Flattener walks the tree recursively: each element gets the poses that match it,
 * a <use> is replaced by its target, and other references are pointed at copies gathered in
 * definitions_. The path of elements above the current one, the active poses and the local time
 * are shared state, which write() extends on the way in and restores on the way out. References
 * are resolved after posing, because a pose can set attributes that hold them.
 */
#include "bake/flatten.h"

#include <algorithm>
#include <span>

#include "bake/pose.h"
#include "bake/svg_tag.h"

namespace zubbly::bake {
namespace {

constexpr std::size_t deepestNesting = 150;

// These show only where something refers to them, or never.
bool isDrawnInPlace(std::string_view name) {
  constexpr std::array unseen{"defs",    "symbol",   "linearGradient", "radialGradient",
                              "pattern", "clipPath", "mask",           "filter",
                              "marker",  "title",    "desc",           "metadata"};
  // A colon marks an element from another namespace, such as an editor's own data.
  return name.find(':') == name.npos && std::ranges::find(unseen, name) == unseen.end();
}

bool isCalled(pugi::xml_node node, const std::string& name) {
  if (name == node.attribute("id").value()) return true;
  return std::ranges::count(splitWords(node.attribute("class").value()), name) > 0;
}

// Whether the last element of `lineage` is the part that `selector` names.
bool matches(std::span<const std::string> selector, std::span<const pugi::xml_node> lineage) {
  std::size_t unmatched = selector.size();
  for (std::size_t depth = lineage.size(); depth-- > 0 && unmatched > 0;) {
    const std::string& name = selector[unmatched - 1];
    if (name == "root" ? depth == 0 : isCalled(lineage[depth], name)) {
      --unmatched;
    } else if (unmatched == selector.size()) {
      return false;
    }
  }
  return unmatched == 0;
}

Pivot pivotOf(pugi::xml_node node) {
  const auto numbers = numbersOf(node.attribute("data-pivot"));
  // Anything but exactly two numbers gives the default pivot.
  return numbers.size() == 2 ? Pivot{numbers[0], numbers[1]} : Pivot{};
}

// Moves what makes an <svg> or <symbol> a viewport into a tag of its own, sized by its user.
SvgTag takeViewport(SvgTag& tag, const SvgTag& user) {
  // Later steps overrule earlier ones: the size of the viewBox, then the element's own, then its
  // user's. A viewBox of "0 0 40 20" with a width of 80, used with a height of 10, gives 80 by 10.
  SvgTag viewport{"svg", {{"overflow", tag.name == "symbol" ? "visible" : "hidden"}}};
  if (const auto box = splitWords(tag.attributes["viewBox"]); box.size() == 4) {
    viewport.attributes.insert({{"width", box[2]}, {"height", box[3]}});
  }
  for (const char* name :
       {"x", "y", "width", "height", "viewBox", "preserveAspectRatio", "overflow"}) {
    if (const auto value = tag.take(name); !value.empty()) viewport.attributes[name] = value;
  }
  for (const char* name : {"width", "height"}) {
    if (user.attributes.contains(name)) viewport.attributes[name] = user.attributes.at(name);
  }
  tag.name = "g";
  return viewport;
}

class Flattener {
 public:
  Flattener(Sources& sources, double time) : sources_(sources), time_(time) {}

  std::string run(Element element, const std::vector<Json>& motions) {
    // The root is a group around the element, so that it moves in the coordinates of the view.
    lineage_.emplace_back();
    poses_.push_back({poseAt(motions, time_), 0});
    SvgTag root{"g"};
    // The poses may hide the whole picture, and the result is then empty.
    if (applyPoses(root, pivotOf(element.node)); root.take("display") == "none") return "";
    adoptReferences(root, *element.drawing);
    // Must be finished before the result is put together, as writing the body fills definitions_.
    const std::string body = write(element, root);
    return "<defs>" + definitions_ + "</defs>" + root.opening() + body + root.closing();
  }

 private:
  struct ActivePose {
    Pose pose;
    // Index in lineage_ of the element that the motion calls "root".
    std::size_t rootDepth;
  };

  // `user` is the tag that refers to the element, if any does.
  std::string write(Element element, const SvgTag& user = {}) {
    // A chain of references that leads back to itself would recurse without end; the limit on
    // depth stops it, and also refuses honest nesting beyond 150.
    if (lineage_.size() > deepestNesting) fail("{} uses itself", element.drawing->file.string());
    const std::size_t outerPoses = poses_.size();
    const double outerTime = time_;
    // Runs before the element joins lineage_, so the size recorded there is the index this element
    // is about to take.
    startOwnMotion(element);
    lineage_.push_back(element.node);
    std::string text = writePosed(element, user);
    lineage_.pop_back();
    poses_.resize(outerPoses);
    time_ = outerTime;
    return text;
  }

  void startOwnMotion(Element element) {
    // Applies to all that is written inside this element too, until write() restores the outer
    // time.
    time_ = element.node.attribute("data-time").as_double(time_);
    const std::string motion = element.node.attribute("data-motion").value();
    if (motion.empty()) return;
    // Text that opens a JSON object or array is parsed as a motion written in place; other text is
    // passed on as a string.
    const Json value = motion[0] == '{' || motion[0] == '[' ? Json::parse(motion) : Json(motion);
    poses_.push_back(
        {poseAt(sources_.motions(value, element.drawing->file), time_), lineage_.size()});
  }

  std::string writePosed(Element element, const SvgTag& user) {
    SvgTag tag = SvgTag::of(element.node);
    if (tag.name == "style" || tag.name == "image") fail("<{}> is not supported", tag.name);
    // The <use> ends up as a <g>, which has no x and y, so they become a translation after its own
    // transform. A missing one counts as 0.
    if (tag.name == "use" && (tag.attributes.contains("x") || tag.attributes.contains("y"))) {
      tag.attributes["transform"] +=
          fmt::format(" translate({} {})", tag.take("x", "0"), tag.take("y", "0"));
    }
    applyPoses(tag, pivotOf(element.node));
    // Tested after posing, so that a pose can hide an element or show a hidden one.
    if (tag.take("display") == "none") return "";
    adoptReferences(tag, *element.drawing);

    if (tag.name == "use") return writeUse(tag, *element.drawing);
    if (tag.name == "svg" || tag.name == "symbol") return writeViewport(tag, element, user);
    // writeUse passes this name to mark a <use> inside a clip path. Its transform goes in front,
    // just as if a group stood around the shape.
    if (user.name == "clipPath" && user.attributes.contains("transform")) {
      tag.attributes["transform"].insert(0, user.attributes.at("transform") + " ");
    }
    const std::string content =
        tag.attributes.contains("text") ? escapeXml(tag.take("text")) : writeChildren(element);
    return tag.opening() + content + tag.closing();
  }

  std::string writeUse(SvgTag& tag, const Drawing& drawing) {
    const Element target = sources_.element(tag.take("href"), drawing.file);
    // A clip path may hold only shapes, so there the shape itself takes the use's transform.
    if (std::string_view(lineage_.back().parent().name()) == "clipPath") {
      return write(target, {"clipPath", tag.attributes});
    }
    // The <use> is passed along because its width and height overrule those of an <svg> or
    // <symbol>.
    const std::string content = write(target, tag);
    tag.name = "g";
    return tag.opening() + content + tag.closing();
  }

  std::string writeViewport(SvgTag& tag, Element element, const SvgTag& user) {
    const SvgTag viewport = takeViewport(tag, user);
    const std::string content = tag.opening() + writeChildren(element) + tag.closing();
    // lineage_ then holds just the empty root node and this element. The outermost picture is not
    // wrapped, and neither is a viewport whose width nobody gave.
    const bool isWholePicture = lineage_.size() == 2;
    if (isWholePicture || !viewport.attributes.contains("width")) return content;
    return viewport.opening() + content + viewport.closing();
  }

  std::string writeChildren(Element parent) {
    const std::string_view name = parent.node.name();
    // White space between other elements means nothing and is dropped.
    const bool holdsText = name.starts_with("text") || name == "tspan";
    std::string text;
    for (const pugi::xml_node child : parent.node.children()) {
      if (child.type() != pugi::node_element) {
        if (holdsText) text += escapeXml(child.value());
      } else if (isDrawnInPlace(child.name())) {
        text += write({parent.drawing, child});
      }
    }
    return text;
  }

  // Inner poses go first, so that whoever uses a drawing has the last word.
  void applyPoses(SvgTag& tag, Pivot pivot) const {
    std::optional<double> opacity;
    std::string movement;
    for (auto active = poses_.rbegin(); active != poses_.rend(); ++active) {
      for (const PartPose& part : active->pose) {
        // The lineage is cut at the motion's own root, so its selectors cannot reach elements
        // outside the drawing it belongs to.
        if (!matches(part.selector, std::span(lineage_).subspan(active->rootDepth))) continue;
        movement += part.transform(pivot);
        // Opacities multiply: 0.5 from one pose and 0.4 from another give 0.2. Without any, the
        // element's own opacity is left alone.
        if (part.opacity) opacity = opacity.value_or(1) * *part.opacity;
        for (const auto& [attribute, value] : part.attributes) tag.override(attribute, value);
      }
    }
    // Added at the end, so the movement takes place in the coordinates that the element's own
    // transform sets up.
    if (!movement.empty()) tag.attributes["transform"] += movement;
    if (opacity) tag.override("opacity", fmt::format("{:g}", *opacity));
  }

  // Points every reference at a copy of its target among our own definitions.
  void adoptReferences(SvgTag& tag, const Drawing& drawing) {
    for (auto& [attribute, value] : tag.attributes) {
      // writeUse needs the original href of a <use> to find its target.
      if (attribute == "href" && tag.name != "use") value = define(value, drawing);
      // The search goes on from the replaced reference, so a value with several url() parts has
      // each of them adopted.
      for (auto at = value.find("url("); at != value.npos; at = value.find("url(", at)) {
        at += std::string_view("url(").size();
        const auto length = value.find(')', at) - at;
        std::string reference = value.substr(at, length);
        std::erase_if(reference, [](char letter) { return letter == '"' || letter == '\''; });
        value.replace(at, length, define(reference, drawing));
      }
    }
  }

  std::string define(const std::string& reference, const Drawing& drawing) {
    std::string text = write(sources_.element(reference, drawing.file));
    // Keyed by the finished text, so targets that come out alike share a copy, while one target
    // posed in two ways gets two. The id is the number of entries before this one.
    const auto [entry, isNew] = definitionIds_.emplace(text, definitionIds_.size());
    if (isNew && !text.empty()) {
      definitions_ +=
          text.insert(text.find_first_of(" >"), fmt::format(" id=\"d{}\"", entry->second));
    }
    return fmt::format("#d{}", entry->second);
  }

  Sources& sources_;
  double time_;
  // From the empty root node down to the element being written; inside a copied target it goes on
  // from the element that refers to it.
  std::vector<pugi::xml_node> lineage_;
  std::vector<ActivePose> poses_;
  std::unordered_map<std::string, std::size_t> definitionIds_;
  std::string definitions_;
};

}  // namespace

std::string flatten(Sources& sources, Element element, const std::vector<Json>& motions,
                    double time) {
  // A fresh Flattener starts its ids at d0, so the ids do not depend on what was flattened before.
  return Flattener(sources, time).run(element, motions);
}

}  // namespace zubbly::bake
