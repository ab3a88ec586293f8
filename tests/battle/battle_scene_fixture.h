#pragma once
// The battle scene's world over the roles' fixture: a main camera, the view pack "battle.abd"
// (the scene template "battle", the templates "npc", "wolfView" with its collider, "bareView"
// without one, the effect "sparkFx", and the pictures "ghostArt", "heroArt" and "bgMeadow") loaded
// from a scratch streaming folder.
#include <string>
#include <vector>

#include "frame/asset_bundle_manager.h"
#include "frame/path_manager.h"
#include "pack/pack_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/render_components.h"
#include "platform/ui/widgets/register_ui_components.h"
#include "role_fixture.h"

namespace battletest {

inline packtest::fs::path fixtureDir(const char* name) {
  return packtest::fs::path(__FILE__).parent_path().parent_path() / "fixtures" / name;
}

class BattleSceneFixture : public RoleFixture {
 protected:
  BattleSceneFixture() {
    engine::registerRenderComponents();
    engine::registerUiComponents();
    engine::GameObject::create("camera")->AddComponent<engine::Camera>();
    const packtest::fs::path src = dir / "battle_src";
    packtest::fs::copy(fixtureDir("battle_views"), src, packtest::fs::copy_options::recursive);
    packtest::writePng(src / "art/ghostArt.png", 4, 4, packtest::kGreen);
    packtest::writePng(src / "art/heroArt.png", 4, 4, packtest::kBlue);
    packtest::writePng(src / "art/bgMeadow.png", 8, 4, packtest::kRed);
    engine::buildPack(src, streaming / "battle.abd");
    kestrel::basic::PathManager::setStreamingAssetsPath(streaming.string());
    load("battle.abd");
  }
  ~BattleSceneFixture() override {
    std::vector<std::string> all;
    for (const auto& [name, cache] : kestrel::basic::AssetBundleManager::allitems) all.push_back(name);
    kestrel::basic::AssetBundleManager::unload(&all, true);
    kestrel::basic::PathManager::setStreamingAssetsPath(std::nullopt);
    BaseData::RoleBaseMap.clear();
  }

  void load(const std::string& pack) {
    std::vector<std::string> packs;
    const engine::Routine loading = game.app.scheduler().start(kestrel::basic::AssetBundleManager::load(pack, &packs));
    while (!loading.finished()) game.app.runFrame();
  }

  packtest::ScratchDir dir;
  packtest::fs::path streaming = dir / "StreamingAssets";
};

}  // namespace battletest
