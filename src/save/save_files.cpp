/*
 * Maps bare names to files in the documents folder, with the resources folder as the fallback for
 * JSON reads, and copies whole files between given paths. Once a record has been saved under a
 * name, it hides the resource of that name, even if it is later damaged, because existence alone
 * picks the folder.
 */
#include "save/save_files.h"

#include <fmt/format.h>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/json_members.h"

namespace zubbly {

SaveFiles::SaveFiles(std::filesystem::path documents, std::filesystem::path resources,
                     Console& console)
    : documents_(std::move(documents)), resources_(std::move(resources)), console_(console) {}

nlohmann::json SaveFiles::loadFromFile(const std::string& name, JsonShape shape) const {
  const std::string file = name + ".json";
  std::error_code ignored;
  const auto& folder = exists(documents_ / file, ignored) ? documents_ : resources_;
  return loadJsonFile(folder / file, shape, console_);
}

void SaveFiles::saveToFile(const nlohmann::json& value, const std::string& name) {
  saveFile(documents_ / (name + ".json"), encodeJson(value), console_);
}

bool SaveFiles::getTextFile(const std::string& name) {
  const std::filesystem::path file = documents_ / (name + ".txt");
  std::error_code ignored;
  if (!exists(file, ignored)) {
    saveTextFile(name, false);
    return false;
  }
  const auto text = readFile(file);
  // Content that is neither word, such as "tru" or an empty file, counts as set; a failed read
  // does not.
  const bool set = text && *text != "false";
  if (text != "true" && text != "false") {
    console_.print(fmt::format("Taking {}, which is damaged, as {}", file.string(), set));
  }
  return set;
}

void SaveFiles::saveTextFile(const std::string& name, bool value) {
  saveFile(documents_ / (name + ".txt"), value ? "true" : "false", console_);
}

bool SaveFiles::copyFile(const std::filesystem::path& source,
                         const std::filesystem::path& destination) {
  std::error_code ignored;
  if (!std::filesystem::exists(source, ignored)) return false;
  const auto content = readFile(source);
  // An empty source counts as a failed read, so it never replaces a destination that holds
  // something.
  if (!content || content->empty()) {
    console_.print("read error!");
    return false;
  }
  const std::error_code error = replaceFile(destination, *content);
  if (error) {
    // The error code tells which step failed: these three arise while writing, and others, such as
    // permission_denied, are reported as a failure to open.
    const bool opened = error == std::errc::no_space_on_device ||
                        error == std::errc::file_too_large || error == std::errc::io_error;
    console_.print(opened ? "write error!" : "writeFileName open error!");
  }
  return !error;
}

}  // namespace zubbly
