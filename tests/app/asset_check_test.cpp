// The build's asset check over the built packs and a table file.
#include "assetcheck/asset_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "boot_fixture.h"
#include "data/table_compiler.h"
#include "platform/pack/pack_builder.h"

namespace {

// The built assets with data.tbl compiled from the fixture folder `folder`.
void useTables(const boottest::AssetsCopy& assets, const std::string& folder) {
  // The identity function hands every text back unchanged, so the compiled table holds the strings
  // just as the fixture folder has them.
  const TableBuild build =
      compileTables(std::string(CLOUDPEAK_TEST_FIXTURES "/") + folder, [](const std::string& s) { return s; });
  // A fixture that does not compile stops here, before data.tbl is truncated, and its first error
  // becomes the message. The ASSERT leaves this function only; the calling test runs on.
  ASSERT_TRUE(build.errors.empty()) << build.errors.front();
  // The temporary stream is closed at the end of this statement, so the file is complete before a
  // check reads it.
  std::ofstream(assets.dir / "data.tbl", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(build.bytes.data()), static_cast<std::streamsize>(build.bytes.size()));
}

}  // namespace

TEST(AssetCheck, TheBuiltGameHasEveryAssetItsTablesName) {
  // Comparing with an empty list, not asking for empty(), makes a failure print the problems
  // found.
  EXPECT_EQ(assetcheck::checkStreamingAssets(CLOUDPEAK_STREAMING_ASSETS), std::vector<std::string>{});
}

TEST(AssetCheck, AMissingTemplateAndSoundAreNamedOnceAtTheFirstRowNamingThem) {
  boottest::AssetsCopy assets("assets_missing");
  useTables(assets, "assets_missing");
  // Equality of the whole list also pins the order and the count, so a repeated name would fail as
  // an extra entry.
  EXPECT_EQ(assetcheck::checkStreamingAssets(assets.dir.string()),
            (std::vector<std::string>{
                "MagicBaseVo 10102, column 'resource': battle.abd has no template 'eff_nowhere'",
                "MagicBaseVo 10102, column 'sound': neither uires.abd nor battle.abd has the sound 'sfx_nowhere'",
            }));
}

TEST(AssetCheck, AMissingPackOrTableFileIsAProblemNamingIt) {
  boottest::AssetsCopy assets("assets_nopack");
  useTables(assets, "assets_missing");
  std::filesystem::remove(assets.dir / "battle.abd");
  const auto withoutPack = assetcheck::checkStreamingAssets(assets.dir.string());
  ASSERT_FALSE(withoutPack.empty());
  // Only the first problem is pinned, as further rows may name the missing pack too.
  EXPECT_EQ(withoutPack.front(), "MagicBaseVo 10101, column 'resource': there is no battle.abd to hold 'battle'");

  std::filesystem::remove(assets.dir / "data.tbl");
  const auto withoutTables = assetcheck::checkStreamingAssets(assets.dir.string());
  // battle.abd is still missing here, yet one problem is all: without rows nothing asks for a
  // pack.
  ASSERT_EQ(withoutTables.size(), 1u);
  EXPECT_NE(withoutTables.front().find("data.tbl: cannot open"), std::string::npos) << withoutTables.front();
}

TEST(AssetCheck, ANodeKindTheLevelsTableUsesWithoutItsIconsIsNamedWithEachMissingState) {
  boottest::AssetsCopy assets("assets_map");
  // The interface pack packed again without the node icon sheet.
  const std::filesystem::path stage = assets.dir / "uires_src";
  // The stage lies inside the test's copy of the assets, so deleting the sheet leaves the build's
  // own pack sources whole.
  std::filesystem::copy(std::filesystem::path(CLOUDPEAK_STREAMING_ASSETS).parent_path() / "gen/packs/uires", stage,
                        std::filesystem::copy_options::recursive);
  std::filesystem::remove(stage / "art/zd_iconAtlas.png");
  std::filesystem::remove(stage / "art/zd_iconAtlas.json");
  engine::buildPack(stage, assets.dir / "uires.abd");
  std::filesystem::remove_all(stage);
  const auto problems = assetcheck::checkStreamingAssets(assets.dir.string());
  // Kind 1 is looked up in three states and kind 6 in its grey one. Searching the list leaves room
  // for the other icons lost with the sheet.
  for (const char* icon : {"ico_zd_1", "ico_zd_1_gold", "ico_zd_1_grey", "ico_zd_6_grey"})
    EXPECT_NE(std::ranges::find(problems, std::string("LevelsBaseVo 1, column 'eventRnd': uires.abd has no node icon '") +
                                              icon + "' in the sheet zd_iconAtlas"),
              problems.end())
        << icon;
}
