#pragma once
// A whole fight, headless: the battle, run-state and progress modules over tables built in code, the
// battle scene's packs and the battle panel, built from a bare template (it keeps the screen's
// contract without the screens' view). The stand aims cards the way the targeting
// arrow does, presses the finish-turn button and steps game time. It shows nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_event.h"
#include "battle_view/monster.h"
#include "battle_scene_fixture.h"
#include "data/base_data.h"
#include "frame/commands.h"
#include "frame/module_enum.h"
#include "platform/time.h"

namespace battletest {

class FightStand : public BattleSceneFixture {
 protected:
  using BattleTurnState = modules::battle::BattleTurnState;
  static constexpr std::int32_t kGroup = 1;  // the battle map group of every fight of the stand

  FightStand() {
    const packtest::fs::path screen = dir / "screen_src";
    packtest::fs::copy(fixtureDir("battle_screen"), screen, packtest::fs::copy_options::recursive);
    engine::buildPack(screen, streaming / "uires.abd");
    RoleBaseVo role;
    role.ID = 1;
    role.power = 3;
    BaseData::RoleBaseMap[1] = role;
    topInfo.model->hp = topInfo.model->hpMax = 60;
    topInfo.model->roleJobID = 1;  // the hero's body shows the run's role
    battle.logic->StartUseTargetArrow = [this](engine::Vector3) { ++arrowsShown; };
    game.dispatchers.global.AddEventListener(modules::battle::BattleEvent::BattleFinish,
                                             kestrel::basic::Listener::of(this, &FightStand::onFinish));
  }
  ~FightStand() override {
    BaseData::BattleMapBaseMap.clear();
    BaseData::NpcLayoutBaseMap.clear();
    BaseData::MagicBaseMap.clear();
  }

  // ---- Content
  // A card of the deck's records: its skill `skillID`, of kind ATTACK unless given.
  static CardBaseVo& cardRecord(std::int32_t id, std::int32_t skillID, std::int32_t cost = 1,
                                std::int32_t kind = modules::battle::CardKind::ATTACK) {
    CardBaseVo& vo = BaseData::CardBaseMap[id];
    vo = card(id, kind, cost);
    vo.skill = skillID;
    vo.itemType = modules::battle::CardItemType::CARD;
    return vo;
  }
  // A monster record with one skill, shown by the template "wolfView".
  static MonsterBaseVo& monsterRecord(std::int32_t id, std::int32_t hp, std::int32_t skillID, std::int32_t type = 1) {
    MonsterBaseVo& vo = BaseData::MonsterBaseMap[id];
    vo.ID = id;
    vo.type = type;
    vo.minHp = vo.maxHp = hp;
    vo.skill = std::vector<std::int32_t>{skillID};
    vo.resource = "wolfView";
    return vo;
  }
  // The fight of the stand: the monsters of these records, left to right, on the background
  // "bgMeadow".
  static BattleMapBaseVo& fightOf(const std::vector<std::int32_t>& monsterIDs) {
    std::vector<NpcLayoutBaseVo>& layout = BaseData::NpcLayoutBaseMap[7];
    layout.clear();
    std::int32_t x = 1100;
    for (const std::int32_t id : monsterIDs) {
      NpcLayoutBaseVo& row = layout.emplace_back();
      row.ID = 7;
      row.monsterID = id;
      row.Xpoint = x;
      row.Ypoint = 600;
      x += 250;
    }
    std::vector<BattleMapBaseVo>& group = BaseData::BattleMapBaseMap[kGroup];
    group.assign(1, BattleMapBaseVo{});
    group[0].ID = kGroup;
    group[0].fbID = 7;
    group[0].sceneBg = "bgMeadow";
    return group[0];
  }
  void deck(std::vector<std::int32_t> cardIDs) { topInfo.model->myCards = std::move(cardIDs); }

  // ---- Driving the fight
  // Steps frames until `done` holds; false when it did not within `seconds` of game time.
  bool stepUntil(const std::function<bool()>& done, double seconds = 30) {
    const double until = engine::Time::time() + seconds;
    while (!done()) {
      if (engine::Time::time() > until) return false;
      game.app.runFrame();
    }
    return true;
  }
  void stepSeconds(double seconds) { game.app.advanceSeconds(seconds); }

  // Starts the fight of the stand and steps to the drawn hand of the first turn.
  void startFight() {
    battle.logic->loadBattle(1, kGroup);
    ASSERT_TRUE(stepUntil([this] { return model.battleTurnState == BattleTurnState::MY_TURN && handDrawn(); }));
  }
  bool handDrawn() const { return !model.myCurrentCardList.empty() || model.drawcardList.empty(); }
  // Presses the finish-turn button and steps to the drawn hand of the next turn, or to the end of
  // the fight.
  bool endTurn(double seconds = 60) {
    battle.logic->finishTurn();
    if (!stepUntil([this] { return model.battleTurnState == BattleTurnState::ENEMY_TURN || finished(); }, 5))
      return false;
    return stepUntil(
        [this] { return finished() || (model.battleTurnState == BattleTurnState::MY_TURN && handDrawn()); }, seconds);
  }
  bool finished() const { return !outcomes.empty(); }

  // Plays the hand card at `index`; a card aimed at one enemy is aimed at `target` as the arrow
  // would. Steps until its hits are over.
  void play(std::size_t index, const std::shared_ptr<modules::battle::MonsterLogic>& target = nullptr) {
    ASSERT_LT(index, model.myCurrentCardList.size());
    playInstance(model.myCurrentCardList[index], target);
  }
  void playInstance(const std::shared_ptr<modules::battle::CardInstVo>& card,
                    const std::shared_ptr<modules::battle::MonsterLogic>& target = nullptr) {
    bool immediate = true;
    battle.logic->useCardForFight(card, {}, immediate);
    if (!immediate) {
      if (target) pointAt(*target);
      const bool aimed = model.selectedTarget != nullptr;
      if (aimed) battle.logic->attackEnemy();
      game.dispatchers.global.DispatchEvent(modules::battle::BattleEvent::OnTargetArrowUseSuccess, aimed ? 1 : 0);
    }
    // The hits start at once; a refused play leaves the card selected and nothing running.
    ASSERT_TRUE(stepUntil([this] { return !model.attacking; }, 20));
  }
  // The pointer enters the monster's body.
  static void pointAt(const modules::battle::MonsterLogic& monster) {
    ASSERT_TRUE(monster.roleObject) << "monster " << monster.monsterID << " has no body";
    monster.roleObject->GetComponent<modules::battle::Monster>()->OnPointerEnter(engine::PointerEventData{});
  }

  std::vector<bool> outcomes;                  // "BattleFinish" values, in order
  int arrowsShown = 0;

 private:
  void onFinish(kestrel::basic::EventData& e) { outcomes.push_back(e.arg<bool>(0)); }
};

}  // namespace battletest
