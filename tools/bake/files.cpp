/*
 * Supplies the bake tool's file access and hashing. Failed reads and writes throw, which the baker
 * turns into an error for the job concerned.
 */
#include "bake/files.h"

#include <glib.h>

#include <algorithm>
#include <fstream>

namespace zubbly::bake {

std::string readFile(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) fail("cannot read {}", file.string());
  std::string bytes(std::filesystem::file_size(file), '\0');
  // Also catches a file that has become shorter since its size was taken.
  if (!stream.read(bytes.data(), std::ssize(bytes))) fail("cannot read {}", file.string());
  return bytes;
}

void writeFile(const Path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  // The random part keeps writers of the same target from sharing a draft.
  const Path draft = fmt::format("{}.{:08x}.tmp", file.string(), g_random_int());
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes what is buffered, so a write that fails this late still shows in the check
  // below.
  stream.close();
  if (!stream) {
    std::filesystem::remove(draft);
    fail("cannot write {}", file.string());
  }
  std::filesystem::rename(draft, file);
}

std::vector<Path> filesUnder(const Path& folder) {
  std::vector<Path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory order is unspecified, while the baker's hash of the assets depends on the order of
  // the files.
  std::ranges::sort(files);
  return files;
}

std::string digest(std::string_view bytes) {
  // GLib allocates the hexadecimal text, which the caller has to free.
  gchar* hex = g_compute_checksum_for_data(
      G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string result = hex;
  g_free(hex);
  return result;
}

}  // namespace zubbly::bake
