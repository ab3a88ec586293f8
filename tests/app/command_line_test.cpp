// Which preference store a run of the game opens.
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The user's data folder points at a fresh folder for the test, and no store is chosen by the
// environment.
class PrefsStorePathTest : public ::testing::Test {
 protected:
  // The old values are already saved when this body runs, because the members below are
  // initialised first.
  PrefsStorePathTest() {
    fs::create_directories(userData);
    setenv("XDG_DATA_HOME", userData.c_str(), 1);
    unsetenv("CLOUDPEAK_PREFS");
  }
  // Puts the environment back for later tests in the same process and removes the folder with
  // whatever a test made in it.
  ~PrefsStorePathTest() override {
    restore("XDG_DATA_HOME", oldUserData);
    restore("CLOUDPEAK_PREFS", oldChosen);
    fs::remove_all(userData);
  }
  // An unset variable gives nullopt, which is kept apart from one set to an empty string.
  static std::optional<std::string> now(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  static void restore(const char* name, const std::optional<std::string>& value) {
    // A variable that was unset before is unset again, not left behind as an empty one.
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }

  const std::optional<std::string> oldUserData = now("XDG_DATA_HOME"), oldChosen = now("CLOUDPEAK_PREFS");

  // The process ID in the name keeps test processes running side by side out of each other's
  // folder.
  const fs::path userData = fs::temp_directory_path() / ("cloudpeak_user_data_" + std::to_string(::getpid()));
  const fs::path defaultFolder = userData / "cloudpeak";
};

TEST_F(PrefsStorePathTest, AChosenOrInMemoryStoreNeverMakesTheDefaultFolder) {
  const struct {
    std::vector<std::string> args;
    std::string store;
  } cases[] = {
      {{"--prefs", "/elsewhere/mine.sqlite"}, "/elsewhere/mine.sqlite"},
      {{"--autoplay", "2", "--prefs", "/elsewhere/bot.sqlite"}, "/elsewhere/bot.sqlite"},
      {{"--autoplay", "2"}, ":memory:"},
      {{"--screenshot-tour", "/tmp/shots"}, ":memory:"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(app::prefsStorePath(app::parseCommandLine(c.args)), c.store) << c.args[0];
    EXPECT_FALSE(fs::exists(defaultFolder)) << c.args[0];
  }
  // Comes after the loop because this call creates the default folder, whose absence the cases
  // above check.
  EXPECT_EQ(app::prefsStorePath(app::parseCommandLine({"--headless"})), (defaultFolder / "prefs.sqlite").string());
  EXPECT_TRUE(fs::is_directory(defaultFolder));
}

}  // namespace
