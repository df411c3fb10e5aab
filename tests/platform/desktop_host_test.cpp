/*
 * Checks that the documents folder comes back as one normalised path, even where the file system
 * cannot resolve it.
 */
#include "platform/desktop/desktop_host.h"

#include <gtest/gtest.h>

#include "platform/sandbox/scratch_folder.h"

namespace zubbly {
namespace {

TEST(DesktopFolders, HaveOneNameAndNeedNotBeReachable) {
  const ScratchFolder scratch;
  const std::filesystem::path home = canonical(scratch.path());
  EXPECT_EQ(desktopFolders(home / "." / "saves").documents, home / "saves");

  // A link to itself cannot be resolved, so the path must come back as it was given.
  create_symlink(home / "loop", home / "loop");
  EXPECT_EQ(desktopFolders(home / "loop" / "saves").documents, home / "loop" / "saves");
}

}  // namespace
}  // namespace zubbly
