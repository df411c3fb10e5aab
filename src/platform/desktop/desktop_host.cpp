#include "platform/desktop/desktop_host.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace zubbly {
namespace {

namespace fs = std::filesystem;

fs::path xdgFolder(const char* variable, const char* underHome) {
  const char* set = std::getenv(variable);
  const char* home = std::getenv("HOME");
  const fs::path base =
      set && *set == '/' ? fs::path(set) : fs::path(home ? home : ".") / underHome;
  return base / "zubbly";
}

}  // namespace

// Not fmt::print, which throws when the console has been closed.
void StandardErrorConsole::print(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

std::int64_t SystemClock::now() const {
  return std::time(nullptr);
}

fs::path findResources() {
  const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  for (const char* place : {"share/zubbly", "resources"}) {
    if (is_directory(prefix / place)) return prefix / place;
  }
  throw std::runtime_error(fmt::format("the game's resources are not in {}", prefix.string()));
}

Folders desktopFolders(const fs::path& documents) {
  Folders folders{findResources(), documents, documents / "caches"};
  if (documents.empty()) {
    folders.documents = xdgFolder("XDG_DATA_HOME", ".local/share");
    folders.caches = xdgFolder("XDG_CACHE_HOME", ".cache");
  }
  // The game runs without them too; saving then says what is wrong.
  std::error_code ignored;
  create_directories(folders.documents, ignored);
  create_directories(folders.caches, ignored);
  // One name however it was typed, for the keyring files its secrets under it.
  if (auto name = weakly_canonical(folders.documents, ignored); !name.empty()) {
    folders.documents = std::move(name);
  }
  return folders;
}

}  // namespace zubbly
