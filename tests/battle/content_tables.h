#pragma once
// The game's own tables: content/ compiled as the build compiles it and loaded as the game loads its
// table file, and every table forgotten again so that the next test starts from empty ones.
#include <filesystem>
#include <string>
#include <vector>

#include "data/base_data.h"
#include "data/table_compiler.h"
#include "platform/app.h"

namespace battletest {

inline std::filesystem::path contentDir() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
}

// Compiles content/ and loads the tables, stepping the app's frames until they are in. Returns the
// compiler's problems; nothing is loaded when there are any.
inline std::vector<std::string> loadContentTables(engine::App& app) {
  TableBuild build = compileTables(contentDir(), [](const std::string& text) { return text; });
  if (!build.errors.empty()) return build.errors;
  const engine::Routine loading = app.scheduler().start(BaseData::initFromBytes(std::move(build.bytes), "data.tbl"));
  while (!loading.finished()) app.runFrame();
  return {};
}

inline void forgetContentTables() {
  BaseData::BattleMapBaseMap.clear();
  BaseData::LevelsBaseMap.clear();
  BaseData::NpcLayoutBaseMap.clear();
  BaseData::MonsterBaseMap.clear();
  BaseData::RoleBaseMap.clear();
  BaseData::CardBaseMap.clear();
  BaseData::CardLevelIDMap.clear();
  BaseData::DropBaseMap.clear();
  BaseData::DropItemBaseMap.clear();
  BaseData::DropGroupBaseMap.clear();
  BaseData::SkillBaseMap.clear();
  BaseData::BuffBaseMap.clear();
  BaseData::MagicBaseMap.clear();
  BaseData::GlobalBaseMap.clear();
  BaseData::ShopBaseMap.clear();
  BaseData::RandomEventBaseMap.clear();
  BaseData::DialogueBaseMap.clear();
  BaseData::EventEffectBaseMap.clear();
  BaseData::SettlementBaseMap.clear();
  BaseData::InitialDispositionBaseMap.clear();
  BaseData::LanguageBaseMap.clear();
  BaseData::isInit = false;
}

}  // namespace battletest
