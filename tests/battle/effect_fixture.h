#pragma once
// Firing buff effects in a fight set up in code: records of each kind, a hand and piles of cards,
// and the choice views' side of a card choice, which a test answers as the player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/battle_event.h"
#include "battle/buffs/standard_card_choice.h"
#include "battle/card_choices.h"
#include "battle/roles/battle_access.h"
#include "fight_stand.h"
#include "role_fixture.h"

namespace battletest {

// The hand view's part of "StartSelectDropCard": it records the request and, when the test picks
// cards, answers it through the battle service. A request that asks the player nothing is answered
// at once.
class HandChoiceView {
 public:
  using Request = modules::battle::HandCardChoice;

  explicit HandChoiceView(kestrel::basic::EventDispatcher& events) {
    events.AddEventListener(modules::battle::BattleEvent::StartSelectDropCard,
                            kestrel::basic::Listener::of(this, &HandChoiceView::onRequest));
  }

  // The request still open, if any.
  const std::optional<Request>& open() const { return open_; }
  int requests = 0;

  // Confirms the open choice with the hand cards at those indices.
  void pick(const std::vector<std::size_t>& indices) {
    ASSERT_TRUE(open_) << "no card choice is open";
    const Request request = *std::exchange(open_, std::nullopt);
    modules::battle::CardList chosen;
    for (const std::size_t i : indices) chosen.push_back(modules::battle::battleModel().myCurrentCardList.at(i));
    modules::battle::answerHandChoice(request, chosen);
  }

 private:
  void onRequest(kestrel::basic::EventData& e) {
    ++requests;
    const Request request = Request::of(e);
    open_.reset();
    if (!modules::battle::answerUnasked(request)) open_ = request;
  }

  std::optional<Request> open_;
};

// Buff effects over a stand of the battle tests: RoleFixture for rules alone, FightStand for a whole
// fight.
template <class Stand>
class EffectsOn : public Stand {
 protected:
  using P = modules::battle::BuffParamType;
  using CardList = modules::battle::CardList;

  // An instant record of that kind: it acts when it is added.
  static BuffBaseVo& instant(std::int32_t id, std::int32_t paramType, std::vector<std::int32_t> v = {}) {
    BuffBaseVo& vo = Stand::buffRecord(id, paramType, std::move(v));
    vo.superposition = modules::battle::BuffAddType::NOT_ADD;
    return vo;
  }
  // Fires the record for the holder: bare, or as the held instance.
  std::shared_ptr<modules::battle::BuffResultVo> fire(const BuffBaseVo& record,
                                                      const std::shared_ptr<modules::battle::BaseRoleLogic>& holder,
                                                      const std::shared_ptr<modules::battle::BuffVo>& held = nullptr,
                                                      std::int32_t trigger = 0) {
    return this->battle.logic->tryTriggerBuff(trigger, held, &record, holder);
  }

  // A card record of that kind in the card table.
  static CardBaseVo& cardOf(std::int32_t id, std::int32_t kind = modules::battle::CardKind::ATTACK) {
    CardBaseVo& vo = BaseData::CardBaseMap[id];
    vo = Stand::card(id, kind);
    return vo;
  }
  // New instances of those card records, in order.
  static CardList cards(const std::vector<std::int32_t>& ids) {
    CardList made;
    for (const std::int32_t id : ids) {
      if (!BaseData::CardBaseMap.contains(id)) cardOf(id);
      made.push_back(modules::battle::CardInstVo::create(BaseData::CardBaseMap[id]));
    }
    return made;
  }
  static std::vector<std::int32_t> idsOf(const CardList& list) {
    std::vector<std::int32_t> ids;
    for (const auto& c : list) ids.push_back(c->ID);
    return ids;
  }
  // Starts the hero's turn with that hand over that draw pile.
  void turnWith(const std::vector<std::int32_t>& hand, const std::vector<std::int32_t>& draw = {}) {
    this->model.battleTurnState = modules::battle::BattleTurnState::MY_TURN;
    this->model.myCurrentCardList = cards(hand);
    this->model.drawcardList = cards(draw);
  }
  // A new frame: the cap on cards added within one frame starts again.
  void nextFrame() { this->game.app.runFrame(); }

  HandChoiceView handView{this->game.dispatchers.global};
};

using EffectFixture = EffectsOn<RoleFixture>;
using EffectFight = EffectsOn<FightStand>;

}  // namespace battletest
