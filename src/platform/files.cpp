/*
 * Reads whole files into strings, and replaces files by way of a draft beside them. The draft is
 * renamed only after its bytes are synced, so the name leads to the old content or the new, not to
 * a part.
 */
#include "platform/files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/host.h"

namespace zubbly {
namespace {

using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::error_code writeToDisk(const std::filesystem::path& file, std::string_view content) {
  const Stream stream(std::fopen(file.c_str(), "wb"), std::fclose);
  // Each step runs only if the last one succeeded. The flush must precede fsync, which knows
  // nothing of the stream's own buffer.
  const bool written =
      stream && std::fwrite(content.data(), 1, content.size(), stream.get()) == content.size() &&
      std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
  return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& file) {
  const Stream stream(std::fopen(file.c_str(), "rb"), std::fclose);
  if (!stream) return std::nullopt;
  std::string content;
  std::array<char, 16384> chunk;
  while (const std::size_t size = std::fread(chunk.data(), 1, chunk.size(), stream.get())) {
    content.append(chunk.data(), size);
  }
  // fread gives 0 both at the end and on an error. An empty file yields an empty string, not
  // nothing.
  if (std::ferror(stream.get())) return std::nullopt;
  return content;
}

std::error_code replaceFile(const std::filesystem::path& file, std::string_view content) {
  const std::filesystem::path draft = file.string() + ".new";
  std::error_code error = writeToDisk(draft, content);
  if (!error) std::filesystem::rename(draft, file, error);
  if (error) unlink(draft.c_str());
  return error;
}

bool saveFile(const std::filesystem::path& file, std::string_view content, Console& console) {
  const std::error_code error = replaceFile(file, content);
  if (error) console.print("Could not save " + file.string() + ": " + error.message());
  return !error;
}

}  // namespace zubbly
