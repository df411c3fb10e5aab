/*
 * Loads drawings and recipes on first use and finds the elements and motions that references name.
 * Nothing is removed from either cache, so the references and nodes handed out stay valid as long
 * as the Sources object. The mutex is not recursive: recipe and drawing take it, while element and
 * motions call them without holding it.
 */
#include "bake/sources.h"

#include <algorithm>

namespace zubbly::bake {
namespace {

Path resolve(std::string_view relative, const Path& from) {
  // Normalised so that a file spelled in two ways, such as a/../b.svg and b.svg, is cached once.
  return relative.empty() ? from : (from.parent_path() / relative).lexically_normal();
}

void indexIds(Drawing& drawing, pugi::xml_node node) {
  // The keys point into the document's own memory, so its ids must not change afterwards. Of
  // duplicate ids the first in document order stays.
  if (const auto id = node.attribute("id")) drawing.elementsById.emplace(id.value(), node);
  for (const pugi::xml_node child : node.children()) indexIds(drawing, child);
}

std::unique_ptr<Drawing> parseDrawing(const Path& file) {
  auto drawing = std::make_unique<Drawing>();
  drawing->file = file;
  const std::string text = readFile(file);
  // Whitespace between tags is kept, since it can separate words inside text elements.
  const auto result = drawing->document.load_buffer(text.data(), text.size(),
                                                    pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) {
    const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
    fail("{}:{}: {}", file.string(), line, result.description());
  }
  indexIds(*drawing, drawing->document);
  return drawing;
}

}  // namespace

const Json& Sources::recipe(const Path& file) {
  const std::lock_guard lock(mutex_);
  if (!recipes_.contains(file)) {
    constexpr bool throwOnError = true, allowComments = true;
    recipes_.emplace(file, Json::parse(readFile(file), nullptr, throwOnError, allowComments));
  }
  return recipes_.at(file);
}

const Drawing& Sources::drawing(const Path& file) {
  const std::lock_guard lock(mutex_);
  auto& drawing = drawings_[file];
  if (!drawing) drawing = parseDrawing(file);
  return *drawing;
}

Element Sources::element(std::string_view reference, const Path& from) {
  const auto mark = reference.find('#');
  const Drawing& owner = drawing(resolve(reference.substr(0, mark), from));
  if (mark == reference.npos) return {&owner, owner.document.document_element()};
  const auto found = owner.elementsById.find(reference.substr(mark + 1));
  if (found == owner.elementsById.end()) {
    fail("{} refers to {}, which does not exist", from.filename().string(), reference);
  }
  return {&owner, found->second};
}

std::vector<Json> Sources::motions(const Json& value, const Path& from) {
  if (value.is_object()) return std::vector<Json>(1, value);
  if (value.is_string()) {
    const std::string reference = value;
    const auto mark = reference.find('#');
    const Path file = mark == reference.npos ? from : resolve(reference.substr(0, mark), from);
    // Without a mark, npos + 1 wraps round to 0 and the whole reference is the name: "walk" looks
    // up /motions/walk.
    const auto pointer = Json::json_pointer("/motions") / reference.substr(mark + 1);
    if (!recipe(file).contains(pointer)) fail("there is no motion {}", reference);
    // Names inside the motion found are resolved against its own file, not the one that referred
    // to it.
    return motions(recipe(file).at(pointer), file);
  }
  if (!value.is_array()) fail("{} is no motion", value.dump());
  std::vector<Json> all;
  for (const Json& item : value) std::ranges::move(motions(item, from), std::back_inserter(all));
  return all;
}

}  // namespace zubbly::bake
