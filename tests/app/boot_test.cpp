// The boot from launch to the start menu, with the real packs and tables of the build.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "app/boot/boot_main.h"
#include "app/boot/cg_movie.h"
#include "app/boot/launch.h"
#include "boot_fixture.h"
#include "data/table_file_blocks.h"
#include "data/table_file_builder.h"
#include "frame/ui/base_panel.h"
#include "frame/ui/uguiroot.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"
#include "platform/time.h"
#include "platform/ui/text.h"
#include "run/start_menu_module.h"

namespace {

// Boots the game headless and checks what the loading screen shows until the start menu is up or
// the boot stops. The lookup helpers search the live scene and return null while their object is
// missing, so they can serve as conditions for runUntil. A probe component samples the loading
// line once a frame, which lets a test count the frames each step took. The failure tests damage a
// private copy of the assets before booting from it, then expect a quit request, exit status 1 and
// one error that reads the same in the log and on screen.
engine::GameObject* shownStartMenu() {
  auto* panel = ModulesManager::startMenu ? ModulesManager::startMenu->getPanel() : nullptr;
  return panel && panel->gameObject().activeInHierarchy() ? &panel->gameObject() : nullptr;
}

// Searches anew on each call, because the line does not exist before the scene is built and goes
// away with the loading screen. Do not keep the pointer across frames.
engine::Text* loadingLine() {
  engine::GameObject* line = engine::Stage::current().Find("main/GameLoading/txt_loading");
  return line ? line->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// Reads the loading line after the frame's updates and routines, as that frame draws it.
class LoadingLineProbe : public engine::Component {
 public:
  // One entry for each frame in which the line exists, so an index here counts frames from the
  // first one that showed it.
  std::vector<std::string> lines;

 protected:
  void LateUpdate() override {
    if (engine::Text* line = loadingLine()) lines.push_back(line->text);
  }
};

// Matches by substring, so a step is counted whatever percentage or dots surround it.
int framesShowing(const std::vector<std::string>& lines, const std::string& step) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& line) { return line.find(step) != std::string::npos; }));
}

TEST(Boot, ReachesTheStartMenuReadingOneTablePerFrame) {
  boottest::BootedGame game;
  // Created before the launch so that the first frame with a loading line is sampled too.
  auto* probe = engine::GameObject::create("probe")->AddComponent<LoadingLineProbe>();
  app::launchGame();
  ASSERT_TRUE(game.runUntil([&] { return shownStartMenu() != nullptr; }))
      << (game.log.errors().empty() ? "" : game.log.errors().front());
  const std::vector<std::string>& lines = probe->lines;
  // Guards the front, back and index 1 lookups below.
  ASSERT_GT(lines.size(), 2u);

  // The streamed message is evaluated only when the expectation fails, and then the list has a
  // front element.
  EXPECT_TRUE(game.log.errors().empty()) << game.log.errors().front();
  // The frame the scene is built in shows no step yet. The tables take the frame their step starts
  // in, one frame for each of the twenty, and the frame the loader waits after its first load; each
  // pack is opened a frame after it was asked for.
  EXPECT_EQ(lines.front(), "Game Loading ");
  // One starting frame, twenty tables and one waiting frame make 22. Adding or removing a table
  // changes this number.
  EXPECT_EQ(framesShowing(lines, "(1/5)"), 22);
  EXPECT_EQ(framesShowing(lines, "(2/5)"), 1);
  EXPECT_EQ(framesShowing(lines, "(3/5)"), 1);
  EXPECT_EQ(framesShowing(lines, "(4/5)"), 1);
  EXPECT_EQ(lines[1], "Game Loading 100%(1/5)");
  // The counted frames add up to 26 (1 + 22 + 3), about 0.43 s at sixty frames a second. That is
  // below the half second at which the first dot appears, so the text ends at the step.
  EXPECT_EQ(lines.back(), "Game Loading 100%(4/5)");
  EXPECT_TRUE(game.log.contains("init main"));

  // The interface root of "gameroot" carries the panels; the loading screen is gone.
  engine::GameObject* uiroot = engine::Stage::current().Find("gameroot/uiroot");
  ASSERT_NE(uiroot, nullptr);
  EXPECT_EQ(kestrel::uguihelp::UguiRoot::rootCanvas(), uiroot->GetComponent<engine::Canvas>());
  EXPECT_EQ(loadingLine(), nullptr);
  for (const char* button : {"buttons/btnStart", "buttons/btnContinue", "buttons/btnClear", "buttons/btnSet",
                             "buttons/btnInfo", "buttons/btnExit", "btnGroup"})
    EXPECT_NE(shownStartMenu()->Find(button), nullptr) << button;
  EXPECT_EQ(engine::Stage::current().Find("main")->GetComponent<CgMovie>() != nullptr, true);

  // The start menu brings its music.
  game.app.runFrames(2);
  engine::AudioSource* music = engine::AudioSource::findByTag("bgSound");
  ASSERT_NE(music, nullptr);
  ASSERT_NE(music->clip, nullptr);
  EXPECT_EQ(music->clip->name, "bgm_title");
  EXPECT_TRUE(music->isPlaying());
}

TEST(Boot, TheLoadingLineShowsProgressStepAndDotsTwiceASecond) {
  struct Case {
    bool progress;
    const char* step;
    double time;
    const char* line;
  };
  // The dots follow the whole number of half seconds, modulo four: 0.49 gives 0, 0.5 gives 1, 1.2
  // gives 2, 1.99 gives 3, and 2.0 gives 4, which wraps to none.
  const Case cases[] = {
      {false, "", 0.0, "Game Loading "},
      {false, "(2/5)", 0.49, "Game Loading (2/5)"},
      {true, "(3/5)", 0.5, "Game Loading 100%(3/5)."},
      {true, "(3/5)", 1.2, "Game Loading 100%(3/5).."},
      {true, "(4/5)", 1.99, "Game Loading 100%(4/5)..."},
      {true, "(5/5)", 2.0, "Game Loading 100%(5/5)"},
  };
  for (const Case& c : cases) {
    // With no progress function the percentage is left out altogether, not shown as 0%.
    GameLoading::getProgress = c.progress ? std::function<float()>([] { return 1.0f; }) : nullptr;
    GameLoading::allStep = c.step;
    EXPECT_EQ(GameLoading::loadingText(c.time), c.line) << c.time;
  }
  // 42.7 percent must show as 42: the value is cut, not rounded.
  GameLoading::getProgress = [] { return 0.427f; };
  GameLoading::allStep = "(2/5)";
  EXPECT_EQ(GameLoading::loadingText(0), "Game Loading 42%(2/5)");
  // These are program-wide statics and no BootedGame clears them in this test, so it resets them
  // for whatever runs next.
  GameLoading::getProgress = nullptr;
  GameLoading::allStep.clear();
}

TEST(Boot, TheSpinnerTurnsFiveDegreesASecondClockwise) {
  boottest::BootedGame game;
  app::launchGame();
  // Three frames are enough for the loading screen to exist, and the table step alone lasts 22, so
  // the spinner is still there after the six measured below.
  game.app.runFrames(3);
  engine::GameObject* spinner = engine::Stage::current().Find("main/GameLoading/img_loading");
  ASSERT_NE(spinner, nullptr);
  const float before = spinner->transform().localRotation();
  game.app.runFrames(6);
  // Six frames of 1/60 s at five degrees a second make 0.5 degrees; the minus sign is the
  // clockwise direction.
  EXPECT_NEAR(spinner->transform().localRotation() - before, -5.0f * 6 / 60, 1e-4);
}

namespace {

struct DamagedCase {
  const char* name;
  std::function<void(const std::filesystem::path& dir)> damage;
  const char* error;  // a regular expression the one error line matches
};

void truncateTables(const std::filesystem::path& dir) {
  const auto file = dir / "data.tbl";
  // Half the size cuts the file somewhere inside its tables. Which table is hit depends on the
  // data, so the expected message leaves the name and the offset open.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}

void writeTablesWithoutTheCards(const std::filesystem::path& dir) {
  const std::vector<std::uint8_t> bytes = TableFileBuilder().emptyTables({"CardBaseVo"}).bytes();
  // Truncating drops the real tables, so the file holds just what the builder produced. The
  // temporary stream closes at the end of the statement, before the boot reads the file.
  std::ofstream(dir / "data.tbl", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Flips a bit of the first card's ID, which would otherwise load as another card.
void flipAByteOfTheFirstCard(const std::filesystem::path& dir) {
  const auto file = dir / "data.tbl";
  std::vector<std::uint8_t> bytes(std::filesystem::file_size(file));
  std::ifstream(file, std::ios::binary)
      .read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  for (const TableBlock& block : chainedBlocks(bytes)) {
    // The XOR changes the lowest bit of the fourth byte after the block's header. The file's
    // length and the block headers stay as they were, so the blocks can still be walked and it is
    // the checksum that has to notice.
    if (block.name == "CardBaseVo") bytes[block.at + kBlockHeaderSize + 3] ^= 0x01;
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(Boot, DamagedStartFilesStopTheBootWithOneErrorOnTheLoadingScreen) {
  const DamagedCase cases[] = {
      {"no_tables", [](const auto& dir) { std::filesystem::remove(dir / "data.tbl"); },
       ".*/data\\.tbl: cannot open the table file"},
      {"truncated", truncateTables, ".*/data\\.tbl: table [A-Za-z]+ at byte [0-9]+: .+"},
      {"missing_table", writeTablesWithoutTheCards, ".*/data\\.tbl: table CardBaseVo at byte [0-9]+: missing: .+"},
      {"flipped_card_byte", flipAByteOfTheFirstCard,
       ".*/data\\.tbl: table CardBaseVo at byte [0-9]+: the block's bytes do not match their checksum \\(damaged "
       "file\\)"},
      {"no_battle_pack", [](const auto& dir) { std::filesystem::remove(dir / "battle.abd"); },
       ".*/battle\\.abd: the game cannot start without this resource pack"},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the game so that it is destroyed after it: the folder stays in place for as
    // long as the game may read from it.
    boottest::AssetsCopy assets(c.name);
    c.damage(assets.dir);
    boottest::BootedGame game(assets.dir.string());
    app::launchGame();
    // A normal load passes in well under 120 frames, so a boot that hangs on damaged data fails
    // here quickly.
    ASSERT_TRUE(game.runUntil([&] { return game.app.quitRequested(); }, 120));
    EXPECT_EQ(game.app.exitStatus(), 1);
    std::vector<std::string> errors = game.log.errors();
    // An unopened pack is also reported by the pack cache itself.
    std::erase_if(errors, [](const std::string& e) { return e.starts_with("cannot load pack"); });
    ASSERT_EQ(errors.size(), 1u) << errors.front();
    EXPECT_THAT(errors.front(), testing::MatchesRegex(c.error));
    ASSERT_NE(loadingLine(), nullptr);
    EXPECT_EQ(loadingLine()->text, errors.front());
    // The boot must stop before any module is registered or the game's root object is created.
    EXPECT_TRUE(ModulesManager::allModules.empty());
    EXPECT_EQ(engine::Stage::current().Find("gameroot"), nullptr);
  }
}

namespace {

// Writes `bytes` over the entry of the pack whose path starts with `prefix`.
void overwritePackEntry(const std::filesystem::path& pack, const std::string& prefix, const std::string& bytes) {
  // The ASSERT macros need a function returning void, and a failure returns from this helper
  // alone; the calling test goes on.
  int error = 0;
  zip_t* zip = zip_open(pack.c_str(), 0, &error);
  ASSERT_NE(zip, nullptr) << pack;
  zip_int64_t found = -1;
  // The search does not stop at a match, so if several entries share the prefix the last one is
  // replaced.
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
    if (std::string(zip_get_name(zip, static_cast<zip_uint64_t>(i), 0)).starts_with(prefix)) found = i;
  ASSERT_GE(found, 0) << prefix;
  // The final 0 leaves the buffer with the caller. libzip reads it when the archive is closed, so
  // bytes must stay alive until zip_close below.
  zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
  ASSERT_EQ(zip_file_replace(zip, static_cast<zip_uint64_t>(found), source, 0), 0);
  // The replacement reaches the disk only here; until the close the pack file is unchanged.
  ASSERT_EQ(zip_close(zip), 0);
}

}  // namespace

// The start menu's face is no font: the boot stops at its last step like at a damaged table file,
// and the store keeps what it held.
TEST(Boot, AStartMenuThatCannotBeShownStopsTheBootWithOneErrorOnTheLoadingScreen) {
  boottest::AssetsCopy assets("damaged_font");
  overwritePackEntry(assets.dir / "uires.abd", "fonts/main.", "these bytes are not a font");
  boottest::BootedGame game(assets.dir.string());
  // Set after the game is constructed, because its constructor opens the in-memory store that this
  // value must be in.
  engine::PlayerPrefs::SetString("TopInfo", "{\"hp\":12}");
  engine::PlayerPrefs::Save();
  app::launchGame();
  ASSERT_TRUE(game.runUntil([&] { return game.app.quitRequested(); }, 120));
  EXPECT_EQ(game.app.exitStatus(), 1);
  const std::vector<std::string> errors = game.log.errors();
  ASSERT_EQ(errors.size(), 1u) << errors.front();
  // MatchesRegex must match the whole string, so the pattern runs from the first word to a
  // trailing wildcard that takes in the rest of the font error.
  EXPECT_THAT(errors.front(), testing::MatchesRegex("the start menu cannot be shown: .*/uires\\.abd'?: "
                                                    "fonts/main\\.[a-z]+: font 'main': not a font file.*"));
  ASSERT_NE(loadingLine(), nullptr);
  EXPECT_EQ(loadingLine()->text, errors.front());
  EXPECT_EQ(shownStartMenu(), nullptr);
  EXPECT_EQ(engine::PlayerPrefs::GetString("TopInfo"), "{\"hp\":12}");
}
