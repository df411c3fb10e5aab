// Reading and writing whole files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace zubbly {

class Console;

// Nothing when the file is missing or cannot be read to its end.
std::optional<std::string> readFile(const std::filesystem::path& file);

// Writes beside the file and renames over it, so a kill or a full disk leaves the old content.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& file,
                                          std::string_view content);
// The same, and tells the console of a failure. Answers whether the file was written.
bool saveFile(const std::filesystem::path& file, std::string_view content, Console& console);

}  // namespace zubbly
