/*
 * Checks the reference-counted cache of asset packs and the building of file paths. A load runs as
 * a routine on the app's scheduler: the first one for a name leaves a LOADING entry and finishes
 * on a later frame, while later ones share its pack and raise the count. Each user passes a list
 * that collects the names it loaded, and unloading that list lowers the counts and releases a pack
 * at zero. The cache and the path settings are static, so the tests have to put them back when
 * they end.
 */
#include "frame/asset_bundle_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "frame/core_lib_call_back.h"
#include "frame/path_manager.h"
#include "pack/pack_fixture.h"
#include "platform/app.h"
#include "platform/log.h"

namespace {

using engine::Pack;
using engine::Routine;
using kestrel::basic::AssetBundleCache;
using kestrel::basic::AssetBundleManager;
using kestrel::basic::LoadStateEnum;
using kestrel::basic::PathManager;
using kestrel::basic::ResPath;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A streaming assets folder holding the fixture pack as "ui.abd", and an empty cache.
class AssetBundleManagerTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the scratch folder exists by the time the pack is
  // built and renamed into the streaming folder.
  AssetBundleManagerTest() {
    packtest::fs::rename(packtest::buildFixturePack("base", dir.path(), streaming), streaming / "ui.abd");
    PathManager::setStreamingAssetsPath(streaming.string());
  }
  ~AssetBundleManagerTest() override {
    // Unloading removes entries from allitems, so the names are copied first instead of unloading
    // while iterating. Forcing it empties the cache whatever counts the test left behind.
    std::vector<std::string> all;
    for (const auto& [name, cache] : AssetBundleManager::allitems) all.push_back(name);
    AssetBundleManager::unload(&all, true);
    PathManager::setStreamingAssetsPath(std::nullopt);
  }

  // Starts a load without waiting for it. The list behind `using_` is written to when the load
  // completes, so it must outlive the routine.
  Routine start(std::vector<std::string>* using_ = nullptr, std::function<void(std::shared_ptr<Pack>)> onLoad = {},
                std::string name = "ui.abd") {
    return app.scheduler().start(AssetBundleManager::load(std::move(name), using_, std::move(onLoad)));
  }
  // Loads and waits for the load like a screen would.
  void loadNow(std::vector<std::string>* using_ = nullptr, std::string name = "ui.abd") {
    // Runs as many frames as the load takes, which is none when the pack is already cached.
    const Routine r = start(using_, {}, std::move(name));
    while (!r.finished()) app.runFrame();
  }

  engine::App app;
  packtest::ScratchDir dir;
  packtest::fs::path streaming = dir / "StreamingAssets";
};

TEST_F(AssetBundleManagerTest, LoadCompletesOnTheNextFrameAndCountsItsUser) {
  std::vector<std::string> usingItems;
  std::shared_ptr<Pack> loaded;
  bool called = false;
  const Routine r = start(&usingItems, [&](std::shared_ptr<Pack> p) {
    called = true;
    loaded = std::move(p);
  });
  EXPECT_FALSE(r.finished());
  // Between the start and the next frame the entry exists but has no pack, so getOneCache finds it
  // while getOne returns null.
  EXPECT_EQ(AssetBundleManager::getOneCache("ui.abd")->state, LoadStateEnum::LOADING);
  EXPECT_EQ(AssetBundleManager::getOne("ui.abd"), nullptr);

  app.runFrame();
  EXPECT_TRUE(r.finished());
  const AssetBundleCache* cache = AssetBundleManager::getOneCache("ui.abd");
  EXPECT_EQ(cache->state, LoadStateEnum::LOADED);
  EXPECT_EQ(cache->used, 1);
  EXPECT_THAT(usingItems, ElementsAre("ui.abd"));
  EXPECT_TRUE(called);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded, cache->assetBundle);
  EXPECT_EQ(loaded->file(), (streaming / "ui.abd").string());
  EXPECT_EQ(AssetBundleManager::getSprite("ui.abd", "frame"), loaded->sprite("frame"));
}

TEST_F(AssetBundleManagerTest, CachedPackLoadsAtOnceWithoutOpeningTheFileAgain) {
  loadNow();
  const auto first = AssetBundleManager::getOne("ui.abd");
  // With the file gone, a second opening would fail, so getting the same pack proves it came from
  // the cache.
  packtest::fs::remove(streaming / "ui.abd");
  std::shared_ptr<Pack> second;
  const Routine r = start(nullptr, [&](std::shared_ptr<Pack> p) { second = std::move(p); });
  // No frame has run since the start: a cached pack is delivered within the start call itself.
  EXPECT_TRUE(r.finished());
  EXPECT_EQ(second, first);
  // Loads count even when the caller passes no list of its own.
  EXPECT_EQ(AssetBundleManager::getOneCache("ui.abd")->used, 2);
}

TEST_F(AssetBundleManagerTest, LoadsStartedInOneFrameShareOneOpening) {
  std::vector<std::string> a, b;
  std::shared_ptr<Pack> packA, packB;
  const Routine ra = start(&a, [&](std::shared_ptr<Pack> p) { packA = std::move(p); });
  // Starts while the first load is still LOADING, so it must wait for that opening and not begin
  // another. Both users are counted and each gets the name in its own list.
  const Routine rb = start(&b, [&](std::shared_ptr<Pack> p) { packB = std::move(p); });
  app.runFrames(2);
  ASSERT_TRUE(ra.finished() && rb.finished());
  ASSERT_NE(packA, nullptr);
  EXPECT_EQ(packA, packB) << "each opening makes its own pack";
  EXPECT_EQ(AssetBundleManager::getOneCache("ui.abd")->used, 2);
  EXPECT_THAT(a, ElementsAre("ui.abd"));
  EXPECT_THAT(b, ElementsAre("ui.abd"));
}

TEST_F(AssetBundleManagerTest, PackIsReleasedWhenItsLastUserUnloadsIt) {
  std::vector<std::string> screenA, screenB;
  loadNow(&screenA);
  loadNow(&screenB);
  // This extra shared pointer keeps the Pack object alive after the cache drops it, so its
  // released state can be looked at below.
  const auto pack = AssetBundleManager::getOne("ui.abd");
  // Loads the sprite while the file is open, so the failure after release shows that sprites
  // already loaded are given up too.
  pack->sprite("frame");

  AssetBundleManager::unload(&screenA, false);
  EXPECT_TRUE(screenA.empty());
  ASSERT_NE(AssetBundleManager::getOneCache("ui.abd"), nullptr);
  // The count goes from 2 to 1, which keeps the pack and its file open; the second unload takes it
  // to 0.
  EXPECT_EQ(AssetBundleManager::getOneCache("ui.abd")->used, 1);
  EXPECT_TRUE(pack->fileOpen());

  AssetBundleManager::unload(&screenB, false);
  EXPECT_TRUE(screenB.empty());
  EXPECT_EQ(AssetBundleManager::getOneCache("ui.abd"), nullptr);
  EXPECT_FALSE(pack->fileOpen());
  EXPECT_THROW(pack->sprite("frame"), engine::PackError) << "released with what it loaded";

  engine::Log::Capture capture;
  EXPECT_EQ(AssetBundleManager::getSprite("ui.abd", "frame"), nullptr);
  // Asking for a sprite of a pack that is gone is an error in the log and a null result, not an
  // exception.
  EXPECT_THAT(capture.errors(), ElementsAre(HasSubstr("pack 'ui.abd' is not loaded")));
}

TEST_F(AssetBundleManagerTest, ForcedUnloadReleasesWhateverTheCount) {
  std::vector<std::string> screenA, screenB;
  loadNow(&screenA);
  loadNow(&screenB);
  // The count is 2 here, yet the entry goes at once because the unload is forced.
  AssetBundleManager::unload(&screenA, true);
  EXPECT_EQ(AssetBundleManager::getOneCache("ui.abd"), nullptr);
  EXPECT_TRUE(screenA.empty());
  AssetBundleManager::unload(&screenB, false);
  EXPECT_THAT(screenB, ElementsAre("ui.abd")) << "the other user's list names a pack that is gone";
}

TEST_F(AssetBundleManagerTest, UnloadStopsAtANameThatIsNotCachedAndKeepsTheList) {
  std::vector<std::string> screen;
  loadNow(&screen);
  // The unknown name comes first, so the unload stops before it reaches "ui.abd", whose count
  // stays at 1.
  std::vector<std::string> list = {"ghost.abd", "ui.abd"};
  AssetBundleManager::unload(&list, false);
  EXPECT_THAT(list, ElementsAre("ghost.abd", "ui.abd"));
  EXPECT_EQ(AssetBundleManager::getOneCache("ui.abd")->used, 1);
  // A null list is accepted and changes nothing, even when forced.
  AssetBundleManager::unload(nullptr, true);
  EXPECT_EQ(AssetBundleManager::getOneCache("ui.abd")->used, 1);
}

TEST_F(AssetBundleManagerTest, PackThatCannotBeOpenedIsCachedEmptyAndLogged) {
  packtest::writeFile(streaming / "broken.abd", "not a zip at all");
  const struct {
    const char* name;
    const char* problem;
  } cases[] = {{"missing.abd", "not found"}, {"broken.abd", "not a zip archive"}};
  for (const auto& c : cases) {
    engine::Log::Capture capture;
    bool called = false;
    // Starts out as a real pack, so the null found afterwards must have come from the callback.
    std::shared_ptr<Pack> given = Pack::open((streaming / "ui.abd").string());
    const Routine r = start(
        nullptr,
        [&](std::shared_ptr<Pack> p) {
          called = true;
          given = std::move(p);
        },
        c.name);
    app.runFrame();
    EXPECT_TRUE(r.finished()) << c.name;
    EXPECT_TRUE(called) << c.name;
    EXPECT_EQ(given, nullptr) << c.name;
    const AssetBundleCache* cache = AssetBundleManager::getOneCache(c.name);
    ASSERT_NE(cache, nullptr);
    // A failed load still ends as LOADED, only with an empty bundle. Callers can't tell failure
    // from the state and have to check the pack.
    EXPECT_EQ(cache->state, LoadStateEnum::LOADED);
    EXPECT_EQ(cache->assetBundle, nullptr);
    // Exactly one error is expected, and it holds both the full path and the cause.
    EXPECT_THAT(capture.errors(), ElementsAre(AllOf(HasSubstr((streaming / c.name).string()), HasSubstr(c.problem))))
        << c.name;
  }
}

TEST(PathManagerTest, BuildsFullPathsByWhereTheFileLives) {
  // These settings are static and this test has no fixture, so it sets them here and puts them
  // back itself further down.
  PathManager::setStreamingAssetsPath("/game/StreamingAssets");
  kestrel::basic::CoreLibCallBack::isReourcesLoadMode = true;
  kestrel::basic::CoreLibCallBack::localResPath = "/home/player/data";
  const struct {
    ResPath where;
    bool forWWW;
    const char* expected;
  } cases[] = {
      {ResPath::streamAsset, false, "/game/StreamingAssets/data.tbl"},
      {ResPath::streamAsset, true, "/game/StreamingAssets/data.tbl"},
      {ResPath::autoStreamOrPersistent, false, "/game/StreamingAssets/data.tbl"},
      {ResPath::persistentDataPath, false, "/home/player/data/data.tbl"},
      {ResPath::persistentDataPath, true, "file:///home/player/data/data.tbl"},
  };
  for (const auto& c : cases) EXPECT_EQ(PathManager::fullPath("data.tbl", c.where, c.forWWW), c.expected);
  // A value outside the known places gives no path instead of falling back to one.
  EXPECT_EQ(PathManager::fullPath("data.tbl", static_cast<ResPath>(7), false), std::nullopt);

  const std::string web = PathManager::fullPath("data.tbl", ResPath::web, true).value();
  // The web path is relative and ends in a random number, so only its prefix can be compared
  // exactly.
  const std::string prefix = "StreamingAssets/data.tbl?rnd";
  ASSERT_EQ(web.substr(0, prefix.size()), prefix);
  const std::string number = web.substr(prefix.size());
  ASSERT_FALSE(number.empty());
  // Allowing only digits and a dot rules out a sign and an exponent form such as 1e-05.
  EXPECT_EQ(number.find_first_not_of("0123456789."), std::string::npos) << web;
  const double rnd = std::stod(number);
  EXPECT_GE(rnd, 0.0);
  EXPECT_LE(rnd, 1.0);

  kestrel::basic::CoreLibCallBack::isReourcesLoadMode = false;
  kestrel::basic::CoreLibCallBack::localResPath.clear();
  PathManager::setStreamingAssetsPath(std::nullopt);
  ::setenv("CLOUDPEAK_DATA_DIR", "/elsewhere/data", 1);
  // The environment variable is used only once the explicit path has been cleared above; with
  // neither of them, the default still ends in "/StreamingAssets".
  EXPECT_EQ(PathManager::fullPath("ui.abd", ResPath::streamAsset, false), "/elsewhere/data/ui.abd");
  ::unsetenv("CLOUDPEAK_DATA_DIR");
  EXPECT_THAT(PathManager::streamingAssetsPath(), ::testing::EndsWith("/StreamingAssets"));
}

}  // namespace
