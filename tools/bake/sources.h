// The drawings and recipes under assets/, each parsed once and shared by all threads.
#pragma once

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <map>
#include <mutex>
#include <unordered_map>

#include "bake/files.h"

namespace zubbly::bake {

using Json = nlohmann::ordered_json;

struct Drawing {
  Path file;
  pugi::xml_document document;
  std::unordered_map<std::string_view, pugi::xml_node> elementsById;
};

struct Element {
  const Drawing* drawing = nullptr;
  pugi::xml_node node;
};

class Sources {
 public:
  const Json& recipe(const Path& file);

  // `reference` is "file.svg", "file.svg#id" or "#id", as written in the file `from`.
  Element element(std::string_view reference, const Path& from);

  // The motions meant by a name, a "file#name", a motion itself, or a list of those.
  std::vector<Json> motions(const Json& value, const Path& from);

 private:
  const Drawing& drawing(const Path& file);

  std::mutex mutex_;
  std::map<std::string, Json> recipes_;
  std::map<std::string, std::unique_ptr<Drawing>> drawings_;
};

}  // namespace zubbly::bake
