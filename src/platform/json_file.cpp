/*
 * Loads a saved value by narrowing down: the file must exist, be readable, parse, and have the
 * wanted shape. A missing file gives null silently; a faulty one also prints a line.
 */
#include "platform/json_file.h"

#include <fmt/core.h>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/json_members.h"

namespace zubbly {

nlohmann::json loadJsonFile(const std::filesystem::path& file, JsonShape shape, Console& console) {
  const auto ignore = [&](const char* fault) {
    console.print(fmt::format("Ignoring {}, which {}", file.string(), fault));
    return nlohmann::json();
  };
  std::error_code ignored;
  // With an error code exists() does not throw, and a path that cannot be examined counts as
  // missing.
  if (!exists(file, ignored)) return {};
  const auto text = readFile(file);
  if (!text) return ignore("cannot be read");
  if (text->empty()) return ignore("is empty");

  nlohmann::json value = decodeJson(*text);
  if (value.is_null()) return ignore("is damaged");
  // Writers differ on whether nothing at all is a record or a list.
  if (value.empty()) return {};
  if (shape == JsonShape::Record && !value.is_object()) return ignore("holds no record");
  if (shape == JsonShape::List && !value.is_array()) return ignore("holds no list");
  return value;
}

}  // namespace zubbly
