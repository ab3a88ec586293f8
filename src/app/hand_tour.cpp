/*
 * Plays one fight to its first hand and photographs three states of it: a card under the pointer,
 * a card being aimed, and the discard choice. The states follow one another over the same fight
 * and the same hand view, so each has to put the display size and the pointer's button back before
 * the next begins. Input goes through the event system as injected pointer moves and presses, with
 * frames run in between so that the game can react. The fight is left at the end.
 */
#include "app/hand_tour.h"

#include <any>
#include <stdexcept>
#include <utility>

#include "app/screen_centre.h"
#include "app/tour_fight.h"
#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle/battle_module.h"
#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "frame/ui/base_panel.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/scene/stage.h"
#include "run/levels/node_vo.h"
#include "run/modules_extension.h"
#include "screens/battle/battle_card_view.h"
#include "screens/battle/battle_panel_view.h"

namespace app {

void shootHand(engine::App& app, EngineSetup& engine, const TourShot& shot, const std::function<void()>& beginRun) {
  beginRun();
  using modules::battle::battleModel;
  // The group is the first one in the battle map table, so the table must not be empty.
  r3::shared::ModulesExtension::loadBattle(static_cast<std::int32_t>(modules::levels::LevelEventType::MONSTER),
                                           BaseData::BattleMapBaseMap.begin()->first);
  // The panel and its hand are looked up after this wait, as the battle screen has to be up before
  // they can be found.
  untilFirstHand(app);
  auto* panel = ModulesManager::battle->getPanel();
  if (!panel) throw std::runtime_error("the battle screen did not come up");
  auto* hand =
      modules::battle::BattlePanelView::Child("MyCards").findIn(panel->gameObject())->GetComponent<modules::battle::BattleCardView>();
  app.runFrames(30);
  // The card hovered: the first with keywords to explain, else the middle one.
  std::size_t hovered = hand->cardCount() / 2;
  // The pointer form of any_cast yields null when the face holds another type, so such a face is
  // passed over and not dereferenced. With five cards and no keywords among them, hovered stays at
  // 5 / 2 = 2, the middle one.
  for (std::size_t i = 0; i < hand->cardCount(); ++i)
    if (const auto* card = std::any_cast<std::shared_ptr<modules::battle::CardInstVo>>(&hand->cardFace(i)->data);
        card && (*card)->tipsCardDec && !(*card)->tipsCardDec->empty()) {
      hovered = i;
      break;
    }

  inEachLanguage(app, [&](const char* lan) {
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
      // The display is resized first and given three frames, because the card's centre on the
      // screen is measured next and has to belong to the new size.
      engine.render.display().resize(w, h);
      app.runFrames(3);
      engine.input.injectPointerMove(screenCentre(hand->cardFace(hovered)->gameObject()));
      // Half a second at 60 frames a second, for the hovered card to settle before the picture.
      app.runFrames(30);
      const std::string size = std::to_string(w) + "x" + std::to_string(h);
      shot(std::string("hand_magnified_") + lan + "_" + size, w, h);
    }
  });
  // Back to the size the aiming below starts from; the last picture was taken at 1280x720.
  engine.render.display().resize(1920, 1080);
  app.runFrames(3);
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(modules::battle::BattleEvent::UpdateTurnCards,
                                                                    kestrel::basic::Args{});

  // A card on one enemy aimed at the first monster.
  for (std::size_t i = 0; i < hand->cardCount(); ++i) {
    const auto* shown = std::any_cast<std::shared_ptr<modules::battle::CardInstVo>>(&hand->cardFace(i)->data);
    // A face without a card gets the end iterator, so the one test below skips both it and a card
    // whose skill is not in the table.
    const auto skill = shown ? BaseData::SkillBaseMap.find((*shown)->skill) : BaseData::SkillBaseMap.end();
    if (skill == BaseData::SkillBaseMap.end() || skill->second.target != SkillTargetEnum::SINGLE_ENEMY)
      continue;
    engine.input.injectPointerMove(screenCentre(hand->cardFace(i)->gameObject()));
    app.runFrames(2);
    // The button goes down over the card and stays down through both sizes; the pointer moves
    // below drag the aim while it is held.
    engine.input.injectPointerDown();
    app.runFrames(2);
    // The first enemy state is taken without a check, so the fight must still have one here.
    const auto& monster = battleModel().enemyStates.front();
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
      engine.render.display().resize(w, h);
      app.runFrames(3);
      if (monster && monster->roleObject) {
        // The collider's offset is in the monster's own space: TransformPoint takes it to the
        // world and worldToScreen to the pointer's coordinates. Without a collider the aim is at
        // the object's origin. This is worked out again at each size, since the same world point
        // lands on other pixels.
        const auto* collider = monster->roleObject->GetComponent<engine::BoxCollider2D>();
        const engine::Vector2 body =
            monster->roleObject->transform().TransformPoint(collider ? collider->offset : engine::Vector2{});
        engine.input.injectPointerMove(engine::Camera::main()->worldToScreen(body));
      }
      app.runFrames(10);
      shot("hand_arrow_" + std::to_string(w) + "x" + std::to_string(h), w, h);
    }
    // The release point below is given in pixels of 1920x1080, so the size is restored before the
    // pointer moves there.
    engine.render.display().resize(1920, 1080);
    engine.input.injectPointerMove({960, 60});  // let go where no monster stands: nothing is played
    app.runFrames(2);
    engine.input.injectPointerUp();
    app.runFrames(2);
    // One card is enough: the pictures carry no card number, and a second card would write the
    // same names again.
    break;
  }

  // The discard choice of two cards with one chosen, asked again in each language; the choice
  // gives its cards back.
  const modules::battle::SelectCardsCallback keep = [](modules::battle::CardList&) {};
  // The choice is opened and confirmed within a pass, so the next language starts with no choice
  // pending.
  inEachLanguage(app, [&](const char* lan) {
    kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(
        modules::battle::BattleEvent::StartSelectDropCard,
        kestrel::basic::Args{std::int32_t{2}, false, keep, true,
                             std::int32_t{BuffParamType::SELECT_DROP_CARD}});
    hand->pressCard(0);
    app.runFrames(30);
    shootBothSizes(shot, std::string("hand_discard_") + lan);
    // shootBothSizes may leave another display size, so the hand is brought back to 1920x1080
    // before it is used again.
    engine.render.display().resize(1920, 1080);
    hand->pressCard(0);
    hand->confirmChoice();
    app.runFrames(3);
  });
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(modules::battle::BattleEvent::ExitBattle,
                                                                    kestrel::basic::Args{});
  // Gives the fight a second to close before the caller goes on.
  app.advanceSeconds(1);
}

}  // namespace app
