// Whole-file reading and writing, content hashes, and the error that a bad source raises.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zubbly::bake {

using Path = std::filesystem::path;

template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

std::string readFile(const Path& file);

// Writes beside the target and renames, so that no reader ever sees half a file.
void writeFile(const Path& file, std::string_view bytes);

// Every file at any depth, sorted.
std::vector<Path> filesUnder(const Path& folder);

std::string digest(std::string_view bytes);

}  // namespace zubbly::bake
