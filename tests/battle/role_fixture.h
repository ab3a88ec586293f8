#pragma once
// A fight with a hero and monsters over buff and skill records built in code, and a recorder of the
// magic effects the rules play.
#include <memory>
#include <vector>

#include "battle/battle_enums.h"
#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle_fixture.h"

namespace battletest {

class RoleFixture : public BattleFixture {
 protected:
  // The recorder hears the effects of firings and hits; the effect that announces an added buff is
  // left out, as tests add buffs to set a fight up.
  RoleFixture() {
    modules::battle::battlePresentation().playMagic = [this](const auto&, const auto&, std::int32_t magicID) {
      magics.push_back(magicID);
    };
    game.dispatchers.global.RemoveEventListener(
        modules::battle::BattleEvent::OnBuffAdded,
        kestrel::basic::Listener::of(battle.logic.get(), &modules::battle::BattleLogic::onBuffAdded));
  }

  // A buff record of that kind, paramValue v, stored as a buff (superposition ADD_PARAMS) unless
  // the test changes it; the map keeps it in place.
  static BuffBaseVo& buffRecord(std::int32_t id, std::int32_t paramType, std::vector<std::int32_t> v = {}) {
    BuffBaseVo& vo = BaseData::BuffBaseMap[id];
    vo.ID = id;
    vo.paramType = paramType;
    vo.paramValue = std::move(v);
    vo.superposition = modules::battle::BuffAddType::ADD_PARAMS;
    return vo;
  }
  static SkillBaseVo& skillRecord(std::int32_t id, std::vector<std::int32_t> attackValue,
                                  std::vector<std::int32_t> buffIDs = {}) {
    SkillBaseVo& vo = BaseData::SkillBaseMap[id];
    vo.ID = id;
    vo.attackValue = std::move(attackValue);
    vo.buff = std::move(buffIDs);
    return vo;
  }

  // The fight's hero at that run HP.
  std::shared_ptr<modules::battle::HeroLogic> hero(std::int32_t hp, std::int32_t hpMax = 100) {
    topInfo.model->hp = hp;
    topInfo.model->hpMax = hpMax;
    model.myState = std::make_shared<modules::battle::HeroLogic>();
    return model.myState;
  }
  // A monster of the fight at that HP.
  std::shared_ptr<modules::battle::MonsterLogic> foe(std::int32_t id, std::int32_t hp, std::int32_t hpMax = 100) {
    auto m = monster(id, MonsterType::NORMAL);
    m->setHpMax(hpMax);
    m->setHp(hp);
    model.enemyStates.push_back(m);
    return m;
  }

  // Records every dispatch of the named events.
  struct EventLog {
    std::vector<kestrel::basic::EventData> seen;
    void on(kestrel::basic::EventData& e) { seen.push_back(e); }
  };
  void listen(EventLog& log, const char* event) {
    game.dispatchers.global.AddEventListener(event, kestrel::basic::Listener::of(&log, &EventLog::on));
  }

  using MonsterType = modules::battle::MonsterType;
  std::vector<std::int32_t> magics;  // magic effects played, in order
};

}  // namespace battletest
