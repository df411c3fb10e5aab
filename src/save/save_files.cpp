#include "save/save_files.h"

#include <fmt/format.h>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/json_members.h"

namespace zubbly {

SaveFiles::SaveFiles(std::filesystem::path documents, std::filesystem::path resources,
                     Console& console)
    : documents_(std::move(documents)), resources_(std::move(resources)), console_(console) {}

nlohmann::json SaveFiles::loadFromFile(const std::string& name) const {
  auto text = readFile(documents_ / (name + ".json"));
  if (!text) text = readFile(resources_ / (name + ".json"));
  return decodeJson(text.value_or(""));
}

void SaveFiles::saveToFile(const nlohmann::json& value, const std::string& name) {
  // Friends' names come from outside and need not be valid UTF-8.
  write(documents_ / (name + ".json"),
        value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

bool SaveFiles::getTextFile(const std::string& name) {
  const std::filesystem::path file = documents_ / (name + ".txt");
  if (const auto text = readFile(file)) return *text != "false";
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) saveTextFile(name, false);
  return false;
}

void SaveFiles::saveTextFile(const std::string& name, bool value) {
  write(documents_ / (name + ".txt"), value ? "true" : "false");
}

bool SaveFiles::copyFile(const std::filesystem::path& source,
                         const std::filesystem::path& destination) {
  std::error_code ignored;
  if (!std::filesystem::exists(source, ignored)) return false;
  const auto content = readFile(source);
  if (!content) {
    console_.print("read error!");
    return false;
  }
  const std::error_code error = replaceFile(destination, *content);
  if (error) {
    const bool opened = error == std::errc::no_space_on_device ||
                        error == std::errc::file_too_large || error == std::errc::io_error;
    console_.print(opened ? "write error!" : "writeFileName open error!");
  }
  return !error;
}

void SaveFiles::write(const std::filesystem::path& file, std::string_view content) {
  if (const std::error_code error = replaceFile(file, content)) {
    console_.print(fmt::format("Could not save {}: {}", file.string(), error.message()));
  }
}

}  // namespace zubbly
