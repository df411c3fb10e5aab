/*
 * Tests the keyring both with a secret service and without one. The first test runs twice: the
 * outer run starts this same binary inside a private D-Bus session, and the inner one, told apart
 * by an environment variable, does the checks and hands the result back as its exit status.
 */
#include "platform/desktop/keyring.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sandbox/scratch_folder.h"

namespace zubbly {
namespace {

// Runs the present test again on a bus and a keyring of its own, away from the developer's.
int rerunWithPrivateKeyring() {
  const ScratchFolder home;
  const auto& test = *testing::UnitTest::GetInstance()->current_test_info();
  // env -i drops the developer's bus address with the rest of the environment. The inner shell
  // sees $0 as the path of this binary, given after the script.
  const auto command = fmt::format(
      "env -i PATH=\"$PATH\" HOME='{0}' XDG_RUNTIME_DIR='{0}' PRIVATE_KEYRING=1 "
      "dbus-run-session -- sh -c '"
      "printf secret | gnome-keyring-daemon --unlock --components=secrets >/dev/null && "
      "exec \"$0\" --gtest_filter={2}.{3}' '{1}'",
      home.path().string(), std::filesystem::read_symlink("/proc/self/exe").string(),
      test.test_suite_name(), test.name());
  return std::system(command.c_str());
}

TEST(Keyring, KeepsEachProfilesLatestSecretForTheNextRun) {
  if (!std::getenv("PRIVATE_KEYRING")) {
    EXPECT_EQ(rerunWithPrivateKeyring(), 0);
    return;
  }
  {
    const auto keyring = makeKeyring("one");
    keyring->set("token", "old");
    keyring->set("token", "new");
  }
  EXPECT_EQ(makeKeyring("one")->get("token"), "new");
  EXPECT_EQ(makeKeyring("two")->get("token"), std::nullopt);
}

TEST(Keyring, WithoutOneSecretsLastForTheRun) {
  // Nothing listens at this address, so the secret can live only in the object that was given it.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", /*overwrite=*/1);
  const auto keyring = makeKeyring("one");
  keyring->set("token", "secret");
  EXPECT_EQ(keyring->get("token"), "secret");
  EXPECT_EQ(makeKeyring("one")->get("token"), std::nullopt);
}

}  // namespace
}  // namespace zubbly
