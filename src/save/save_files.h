// The small files of the documents folder: JSON records ("<name>.json") and flags ("<name>.txt").
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>

#include "platform/json_file.h"

namespace zubbly {

// A write that fails leaves the file as it was and says so on the console.
class SaveFiles {
 public:
  SaveFiles(std::filesystem::path documents, std::filesystem::path resources, Console& console);

  // The documents file, else the resource of that name. Null, which has neither members nor
  // elements, when both are missing or the file is of no use. Callers check what lies within.
  nlohmann::json loadFromFile(const std::string& name, JsonShape shape = JsonShape::Record) const;
  void saveToFile(const nlohmann::json& value, const std::string& name);

  // A flag is set by any content but "false". A missing one is written as "false".
  bool getTextFile(const std::string& name);
  void saveTextFile(const std::string& name, bool value);

  bool copyFile(const std::filesystem::path& source, const std::filesystem::path& destination);

 private:
  std::filesystem::path documents_;
  std::filesystem::path resources_;
  Console& console_;
};

}  // namespace zubbly
