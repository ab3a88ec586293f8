#pragma once
// The hand of the battle screen in the booted game: the hand's template ("battleCardView") and the
// targeting arrow under the interface root, joined to the battle service's events the way the battle
// screen joins them (cards arrive, leave with every highlight going off, the arrow opens and its
// release attacks the aimed monster), and a fight of the first battle map group with the first
// role. Highlights are recorded per role, last state wins.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "app/boot/launch.h"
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
#include "screens/battle/target_tips.h"
#include "stand_ins/battle_screen_stand_in.h"
#include "stand_ins/map_screen_stand_in.h"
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
  HandFixture() {
    app::launchGame();
    EXPECT_TRUE(game.runUntil([] { return ModulesManager::startMenu && ModulesManager::startMenu->getPanel(); }));
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
    game.app.runFrames(2);
    GameObject* root = engine::Stage::current().Find("gameroot/uiroot");
    engine::PackResolver resolver = ModulesManager::uiResolver();
    hand = engine::instantiateTemplate(BattleCardView::kTemplate, resolver, root)->GetComponent<BattleCardView>();
    arrowObject = engine::instantiateTemplate("cardTargetArrow", resolver, root);
    arrowObject->SetActive(false);
    arrowObject->GetComponent<modules::battle::CardTargetArrow>()->OnSelectFinish = [this] { onArrowReleased(); };
    auto& events = game.dispatchers.global;
    using kestrel::basic::Listener;
    events.AddEventListener(BattleEvent::AddMyTurnCards, Listener::of(this, &HandFixture::onCardsAdded));
    events.AddEventListener(BattleEvent::UseCard, Listener::of(this, &HandFixture::onCardLeft));
    events.AddEventListener(BattleEvent::DropCard, Listener::of(this, &HandFixture::onCardLeft));
    events.AddEventListener(BattleEvent::EnimyTurnStart, Listener::of(this, &HandFixture::onEnemyTurn));
    events.AddEventListener(BattleEvent::AttackTargetSelTip, Listener::of(this, &HandFixture::onTargetTip));
  }

  // A fight of the first battle map group, stepped to the drawn hand of the first turn.
  void startFight() {
    map.emplace();
    battleScreen.emplace();
    modules::passport::PassportLogic& passport = *ModulesManager::passport->logic;
    passport.createRole(1, {});
    passport.loginRole();
    game.app.runFrames(3);
    r3::shared::ModulesExtension::loadBattle(static_cast<std::int32_t>(modules::levels::LevelEventType::MONSTER),
                                             BaseData::BattleMapBaseMap.begin()->first);
    ASSERT_TRUE(game.runUntil(
        [this] {
          return model().battleTurnState == modules::battle::BattleTurnState::MY_TURN && !model().myCurrentCardList.empty();
        },
        1200));
    settle();
    modules::battle::battleLogic().StartUseTargetArrow = [this](engine::Vector3 at) {
      arrowObject->SetActive(true);
      arrowObject->transform().setPosition(at);
    };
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

  CardUI& face(std::size_t i) const {
    if (!hand->cardFace(i)) throw std::out_of_range("the hand has no card " + std::to_string(i));
    return *hand->cardFace(i);
  }
  // Where the camera draws the centre of an interface object, in screen pixels.
  static engine::Vector2 screenOf(const GameObject& go) {
    const engine::Vector2 world = go.transform().TransformPoint(go.rectTransform()->rect().center());
    return engine::Camera::main()->worldToScreen(world);
  }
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
  // Made once the game is up: the boot starts the listening afresh.
  std::optional<standins::MapScreenStandIn> map;
  std::optional<standins::BattleScreenStandIn> battleScreen;
  BattleCardView* hand = nullptr;
  GameObject* arrowObject = nullptr;
  int arrowReleases = 0;
  std::vector<int> arrowResults;  // "OnTargetArrowUseSuccess" values

 private:
  void onCardsAdded(kestrel::basic::EventData& e) { hand->addCards(std::any_cast<CardList>(e.data())); }
  void onCardLeft(kestrel::basic::EventData& e) {
    hand->onUseCard(static_cast<std::size_t>(e.intVal));
    modules::battle::clearTargetTips();
  }
  void onEnemyTurn(kestrel::basic::EventData&) { hand->clearCards(); }
  void onTargetTip(kestrel::basic::EventData& e) {
    highlights[e.arg<std::shared_ptr<modules::battle::BaseRoleLogic>>(0).get()] = e.arg<bool>(1);
  }
  // As the battle screen answers the arrow's release: the selected single-enemy card attacks the
  // selected monster, if any.
  void onArrowReleased() {
    ++arrowReleases;
    auto& m = model();
    const bool aimed = m.selectedTarget && m.selectedCard &&
                       targetOf(*m.selectedCard) == SkillTargetEnum::SINGLE_ENEMY;
    if (aimed) modules::battle::battleLogic().attackEnemy();
    arrowResults.push_back(aimed ? 1 : 0);
    game.dispatchers.global.DispatchEvent(BattleEvent::OnTargetArrowUseSuccess, aimed ? 1 : 0);
  }
};

}  // namespace handtest
