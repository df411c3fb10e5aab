// Reading a saved JSON file, which may have been damaged since it was written.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>

namespace zubbly {

class Console;

enum class JsonShape { Record, List };

// Null, which has neither members nor elements, unless the file holds a value of that shape. The
// console is told what is wrong with a file that exists.
nlohmann::json loadJsonFile(const std::filesystem::path& file, JsonShape shape, Console& console);

}  // namespace zubbly
