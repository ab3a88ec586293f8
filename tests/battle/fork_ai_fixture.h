#pragma once
// A fight whose monsters carry AI runners over graphs written per test into a scratch data folder.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/fork_ai_kinds.h"
#include "ai/graph_text.h"
#include "battle/ai/fork_ai_monster.h"
#include "frame/path_manager.h"
#include "pack/pack_fixture.h"
#include "role_fixture.h"

namespace battletest {

class ForkAiBattleFixture : public RoleFixture {
 protected:
  using Kind = forkAI::ForkAiKind;
  using Node = aitest::Node;
  static constexpr std::int32_t kClaw = 5001;  // 3 damage
  static constexpr std::int32_t kBite = 5002;  // 9 damage

  ForkAiBattleFixture() {
    kestrel::basic::PathManager::setStreamingAssetsPath(dir.path().string());
    skillRecord(kClaw, {3}).skillName = "Claw";
    skillRecord(kBite, {9}).skillName = "Bite";
  }
  ~ForkAiBattleFixture() override { kestrel::basic::PathManager::setStreamingAssetsPath(std::nullopt); }

  void graph(const std::string& name, const std::vector<Node>& nodes) {
    packtest::writeFile(dir / ("ai/" + name + ".json"), aitest::graphText(nodes));
  }
  // A monster of the fight whose record names the graph and acts with Claw without one.
  std::shared_ptr<modules::battle::MonsterLogic> recordFoe(std::int32_t id, std::int32_t hp, const std::string& ai,
                                                           std::int32_t hpMax = 100) {
    auto m = foe(id, hp, hpMax);
    BaseData::MonsterBaseMap[id].skill = std::vector<std::int32_t>{kClaw};
    BaseData::MonsterBaseMap[id].fightAI = ai;
    return m;
  }
  // The same with a body carrying the runner of its graph.
  std::shared_ptr<modules::battle::MonsterLogic> aiFoe(std::int32_t id, std::int32_t hp, const std::string& ai,
                                                       std::int32_t hpMax = 100) {
    auto m = recordFoe(id, hp, ai, hpMax);
    engine::GameObject* body = engine::GameObject::create("monster " + std::to_string(id));
    m->roleObject = body;
    m->fightAI = forkAI::battle::ForkAiMonster::attach(*body, m, ai);
    return m;
  }
  static forkAI::battle::ForkAiMonster& runnerOf(const modules::battle::MonsterLogic& m) {
    EXPECT_TRUE(m.fightAI);
    return *m.fightAI;
  }
  static std::optional<std::int32_t> nextSkillOf(const modules::battle::MonsterLogic& m) {
    return m.nextSkill ? std::optional<std::int32_t>(m.nextSkill->ID) : std::nullopt;
  }
  static std::optional<std::int32_t> nodeOf(const modules::battle::MonsterLogic& m) {
    const auto* node = runnerOf(m).currentNode;
    return node ? std::optional<std::int32_t>(node->id) : std::nullopt;
  }

  packtest::ScratchDir dir;
};

}  // namespace battletest
