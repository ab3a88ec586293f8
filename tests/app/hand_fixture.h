#pragma once
// The hand of the battle screen in the booted game: a fight of the first battle map group with the
// first role, on the real screen, with the hand ("MyCards") and the targeting arrow it holds. Target
// highlights are recorded per role, last state wins, and the arrow's results in order.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "app/boot/launch.h"
#include "app/screen_centre.h"
#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle/battle_module.h"
#include "battle/roles/battle_access.h"
#include "battle/roles/hero_logic.h"
#include "battle/roles/monster_logic.h"
#include "boot_fixture.h"
#include "data/base_data.h"
#include "frame/commands.h"
#include "platform/scene/stage.h"
#include "platform/scene/template.h"
#include "run/levels/node_vo.h"
#include "run/modules_extension.h"
#include "run/passport_module.h"
#include "run/start_menu_module.h"
#include "screens/battle/battle_card_view.h"
#include "screens/battle/card_target_arrow.h"
#include "screens/battle/battle_panel_view.h"
#include "support/screen_stand.h"

namespace handtest {

using engine::GameObject;
using modules::battle::BattleCardView;
using modules::battle::BattleEvent;
using modules::battle::CardInstVo;
using modules::battle::CardList;
using modules::battle::CardUI;

class HandFixture : public ::testing::Test {
 protected:
  // A fight of the first battle map group on the battle screen, stepped to the drawn hand of the
  // first turn; the hand and the arrow are the screen's.
  HandFixture() {
    app::launchGame();
    EXPECT_TRUE(game.runUntil([] { return ModulesManager::startMenu && ModulesManager::startMenu->getPanel(); }));
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
    auto& events = game.dispatchers.global;
    using kestrel::basic::Listener;
    events.AddEventListener(BattleEvent::AttackTargetSelTip, Listener::of(this, &HandFixture::onTargetTip));
    events.AddEventListener(BattleEvent::OnTargetArrowUseSuccess, Listener::of(this, &HandFixture::onArrowUsed));
    modules::passport::PassportLogic& passport = *ModulesManager::passport->logic;
    passport.createRole(1, {});
    passport.loginRole();
    game.app.runFrames(3);
    kestrel::ui::HideViewCmd(ModuleEnum::Levels).execute();  // the fight is entered straight, as from a node
    r3::shared::ModulesExtension::loadBattle(static_cast<std::int32_t>(modules::levels::LevelEventType::MONSTER),
                                             BaseData::BattleMapBaseMap.begin()->first);
    EXPECT_TRUE(game.runUntil(
        [this] {
          return model().battleTurnState == modules::battle::BattleTurnState::MY_TURN &&
                 !model().myCurrentCardList.empty() && ModulesManager::battle->getPanel();
        },
        1200));
    GameObject& panel = ModulesManager::battle->getPanel()->gameObject();
    hand = modules::battle::BattlePanelView::Child("MyCards").findIn(panel)->GetComponent<BattleCardView>();
    arrowObject = modules::battle::BattlePanelView::Child("topLayer/cardTargetArrow").findIn(panel);
    handPath = panel.name + "/MyCards";
    game.app.advanceSeconds(2.5);  // the turn's banner has gone
  }

  static modules::battle::BattleModel& model() { return modules::battle::battleModel(); }

  // A card of the table that `pick` takes, as a new instance.
  template <class Pick>
  static std::shared_ptr<CardInstVo> newCard(Pick pick) {
    for (const auto& [id, record] : BaseData::CardBaseMap.inFileOrder())
      if (record.itemType == modules::battle::CardItemType::CARD && record.initialCard == 1 && pick(record))
        return CardInstVo::create(record);
    throw std::runtime_error("no such card in the content");
  }
  static std::int32_t targetOf(const CardBaseVo& card) {
    const auto skill = BaseData::SkillBaseMap.find(card.skill);
    return skill == BaseData::SkillBaseMap.end() ? -1 : skill->second.target;
  }
  // The first hand card whose skill aims at `target`.
  std::size_t handCardAiming(std::int32_t target) const {
    for (std::size_t i = 0; i < model().myCurrentCardList.size(); ++i)
      if (targetOf(*model().myCurrentCardList[i]) == target) return i;
    return model().myCurrentCardList.size();
  }
  // The hand and the model's hand hold exactly these cards.
  void holdCards(const CardList& cards) {
    hand->clearCards();
    model().myCurrentCardList = cards;
    hand->addCards(cards);
    settle();
  }

  CardUI& face(std::size_t i) const {
    if (!hand->cardFace(i)) throw std::out_of_range("the hand has no card " + std::to_string(i));
    return *hand->cardFace(i);
  }
  // Where the camera draws the centre of an interface object, in screen pixels.
  static engine::Vector2 screenOf(const GameObject& go) { return app::screenCentre(go); }
  engine::Vector2 screenOfCard(std::size_t i) const { return screenOf(face(i).gameObject()); }
  void pointAt(engine::Vector2 screen) {
    game.engine.input.injectPointerMove(screen);
    game.app.runFrames(1);
  }
  // Long enough for the shown positions to reach the layout's.
  void settle() { game.app.runFrames(60); }

  // What the highlight of each role shows now, by the role's identity.
  std::map<const void*, bool> highlights;
  bool anyHighlighted() const {
    for (const auto& [role, on] : highlights)
      if (on) return true;
    return false;
  }

  boottest::BootedGame game;
  testsupport::ScreenStand stand{game.app, game.engine.render};
  BattleCardView* hand = nullptr;
  GameObject* arrowObject = nullptr;
  std::string handPath;       // from the interface root
  std::vector<int> arrowResults;  // "OnTargetArrowUseSuccess" values

 private:
  void onTargetTip(kestrel::basic::EventData& e) {
    highlights[e.arg<std::shared_ptr<modules::battle::BaseRoleLogic>>(0).get()] = e.arg<bool>(1);
  }
  void onArrowUsed(kestrel::basic::EventData& e) { arrowResults.push_back(e.intVal); }
};

}  // namespace handtest
