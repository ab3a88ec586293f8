// The game program itself, headless: it boots from a data folder and its exit status tells whether
// it could start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "boot_fixture.h"

namespace {

// A status of -1 stands for a run that did not exit by itself, for example one ended by a signal.
struct GameRun {
  int status = -1;
  std::string output;  // standard output and error together
};

// Runs the game with `args` (no shell), its output going to a file that is read back.
GameRun runGame(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
  const std::filesystem::path out = scratch / "output.txt";
  // The child sends its output to the file and becomes the game, while the parent waits for it
  // below.
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Truncating lets several runs share one scratch folder, each leaving only its own output.
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    // The first argument is the program's own path, as is the custom, and execv needs a null
    // pointer to end the list.
    std::vector<char*> argv{const_cast<char*>(CLOUDPEAK_GAME)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(CLOUDPEAK_GAME, argv.data());
    ::_exit(127);
  }
  GameRun run;
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  // If the program cannot be started, the child exits with 127, which none of the tests expects.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  // Read only after the wait, when the game has finished writing.
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  run.output = text.str();
  return run;
}

}  // namespace

TEST(GameProcess, HeadlessBootExitsZeroOnGoodDataAndOneOnADamagedTableFile) {
  // Works on a copy of the assets, since the test cuts one of its files short.
  boottest::AssetsCopy assets("process");
  const std::vector<std::string> common{
      "--headless", "--frames",         "90", "--prefs", (assets.dir / "prefs.sqlite").string(),
      "--data-dir", assets.dir.string()};
  const GameRun good = runGame(common, assets.dir);
  EXPECT_EQ(good.status, 0) << good.output;
  EXPECT_NE(good.output.find("init main"), std::string::npos) << good.output;

  // Keeps only the first 100 bytes of the table file. The second run uses the same arguments, so
  // the damage is the only thing that differs.
  std::filesystem::resize_file(assets.dir / "data.tbl", 100);
  const GameRun bad = runGame(common, assets.dir);
  EXPECT_EQ(bad.status, 1) << bad.output;
  EXPECT_NE(bad.output.find("data.tbl: table "), std::string::npos) << bad.output;
  // The damaged table must stop the boot before its "init main" line, which the good run above
  // does print.
  EXPECT_EQ(bad.output.find("init main"), std::string::npos) << bad.output;
}

TEST(GameProcess, AnAiDryRunWalksTheNamedGraphOnATimer) {
  boottest::AssetsCopy assets("ai_dry_run");
  // Print, then stop with the pointer back on the print: one line per walk.
  std::ofstream(assets.dir / "ai" / "dry_run_probe.json")
      << R"({"0": {"aiType": 3, "id": 0, "param": "probe", "targertID": 1, "targertID2": -1},
             "1": {"aiType": 0, "id": 1, "param": "1", "targertID": 0, "targertID2": -1}})";
  // The graph file is complete by now: the temporary stream that wrote it closed at the end of its
  // statement.
  const GameRun run = runGame({"--headless", "--frames", "120", "--prefs", (assets.dir / "prefs.sqlite").string(),
                               "--data-dir", assets.dir.string(), "--ai-dry-run", "dry_run_probe"},
                              assets.dir);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("loadAi:dry_run_probe"), std::string::npos) << run.output;
  std::size_t walks = 0;
  // Each search starts one byte after the last match, so each printed line is counted once.
  for (auto at = run.output.find("打印节点:probe"); at != std::string::npos;
       at = run.output.find("打印节点:probe", at + 1))
    ++walks;
  // At 0.1 s a walk, two seconds would give about 20 walks, so asking for 5 leaves ample time for
  // loading.
  EXPECT_GE(walks, 5u) << run.output;  // two seconds of frames, a walk every 0.1 s once the tables are in
}

// Bad switches stop the game with a message and status 2 before anything starts: no boot and no
// preference store.
TEST(GameProcess, BadSwitchesStopItBeforeAnythingStarts) {
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("cloudpeak_switches_" + std::to_string(::getpid()));
  std::filesystem::create_directories(scratch);
  const std::string prefs = (scratch / "prefs.sqlite").string();
  // Each message is the start of what is expected, not all of it. Those ending in "it has 1, "
  // stop there, so the rest of the list may change with the content.
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--headless", "--frames", "0"}, "--frames needs at least 1 frame, got '0'"},
      {{"--headless", "--frames", "-5"}, "--frames needs at least 1 frame, got '-5'"},
      {{"--headless", "--role", "1"}, "--role chooses the role of --autoplay runs or of a --fight; give one of them too"},
      {{"--autoplay", "1", "--role", "99"}, "--role 99: " CLOUDPEAK_STREAMING_ASSETS "/data.tbl has no such role (it has 1, "},
      {{"--headless", "--fight", "999"},
       "--fight 999: " CLOUDPEAK_STREAMING_ASSETS "/data.tbl has no such battle map group (it has 1, "},
      {{"--headless", "--fight", "1", "--role", "99"}, "--role 99: " CLOUDPEAK_STREAMING_ASSETS "/data.tbl has no such role"},
      {{"--fight", "1", "--autoplay", "1"},
       "--fight plays one fight; it goes with neither --autoplay, --screenshot-tour nor --ai-dry-run"},
      {{"--headless", "--ai-dry-run", "no_such_graph"}, "--ai-dry-run no_such_graph: AI graph 'no_such_graph': cannot read "},
      {{"--size", "7681x900"}, "--size is larger than the largest display, 7680x4320: '7681x900'"},
      {{"--headless", "--size", "1600x4321"}, "--size is larger than the largest display, 7680x4320: '1600x4321'"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    // Each case gets the same store and data folder, and the messages about roles and fights name
    // the path of that folder's table.
    args.insert(args.end(), {"--prefs", prefs, "--data-dir", CLOUDPEAK_STREAMING_ASSETS});
    const GameRun run = runGame(args, scratch);
    // Adds the expected message to any failure below, which tells the cases apart.
    SCOPED_TRACE(c.message);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("cloudpeak: " + c.message), std::string::npos) << run.output;
    // No "loading" in the output means that the boot never began, and the check on the file shows
    // that no store was opened.
    EXPECT_EQ(run.output.find("loading"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(prefs));
  }
  std::filesystem::remove_all(scratch);
}
