/*
 * Dresses the battle scene for the current map, then has the battle service bring in the monsters.
 * Their bodies are not children of this object, so each one is collected from its "CreateEnemy"
 * event and destroyed along with the field. The field can go through leave() or by plain
 * destruction; both use the same two cleanup steps, which may run twice without harm.
 */
#include "battle_view/battle.h"

#include <exception>
#include <string>

#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle/roles/battle_access.h"
#include "battle_view/monster.h"
#include "frame/asset_bundle_manager.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"
#include "uikit/bg_sound_manager.h"

namespace modules::battle {

namespace {
constexpr const char* kPack = "battle.abd";
constexpr const char* kBackground = "bg";
constexpr const char* kHeroBody = "hero";
constexpr const char* kHeroLook = "currentRole";
// Where the hero's feet stand, in the layout's units (the 1920 x 1080 screen from its top-left): on
// the left half, on the monsters' ground line, above the hero's status view.
constexpr engine::Vector2 kHeroFeet{480, 760};

kestrel::basic::EventDispatcher& events() { return kestrel::basic::EventDispatcher::globalDispatcher(); }
}  // namespace

void Battle::Start() {
  // Returns before anything is made or listened to, which leaves the later cleanup nothing to
  // undo.
  if (!model || !model->currentMapVo) {
    engine::Log::error("the battle scene started without a fight to show");
    return;
  }
  showBackground();
  showHero();
  BgSoundManager::playSound(model->currentMapVo->soundBgm);
  // Must come before bringInMonsters(): a body announced while nobody listens would not get into
  // bodies_, and removeBodies() would miss it.
  events().AddEventListener(BattleEvent::CreateEnemy, kestrel::basic::Listener::of(this, &Battle::onCreateEnemy));
  listening_ = true;
  battleLogic().bringInMonsters();
}

// OnDestroy repeats both steps when the object really goes; by then listening_ is false and
// bodies_ is empty.
void Battle::leave() {
  stopListening();
  removeBodies();
  engine::Destroy(&gameObject());
}

void Battle::stopListening() {
  if (listening_) {
    events().RemoveEventListener(BattleEvent::CreateEnemy, kestrel::basic::Listener::of(this, &Battle::onCreateEnemy));
  }
  listening_ = false;
}

// A monster's death does not take its entry out of the list, so each ref is checked before it is
// destroyed.
void Battle::removeBodies() {
  for (const auto& body : bodies_)
    if (body) engine::Destroy(body.get());
  bodies_.clear();
}

void Battle::OnDestroy() {
  stopListening();
  removeBodies();
  if (bgEffect) engine::Destroy(bgEffect.get());
}

// A picture that cannot be found leaves the template's background in place, and a failed effect is
// only logged, so Start goes on to the hero and the monsters in either case.
void Battle::showBackground() {
  const BattleMapBaseVo& map = *model->currentMapVo;
  if (map.sceneBg.empty()) {
    // The template's own background stays.
  } else if (engine::GameObject* bg = kestrel::ui::ViewChild<kBattleChildren>(kBackground).findIn(gameObject())) {
    if (auto* renderer = bg->GetComponent<engine::SpriteRenderer>()) {
      if (auto sprite = kestrel::basic::AssetBundleManager::getSprite(kPack, map.sceneBg)) renderer->sprite = sprite;
    }
  } else {
    engine::Log::error(std::string("the battle scene has no child \"") + kBackground + "\" to show " + map.sceneBg);
  }
  if (bgEffect) engine::Destroy(bgEffect.get());
  // Cleared before the early return and the attempt below, so a map without an effect, or one
  // whose effect fails, does not keep a ref to the old one.
  bgEffect = {};
  if (map.sceneEffect.empty()) return;
  try {
    engine::PackResolver assets = ModulesManager::uiResolver(kestrel::basic::AssetBundleManager::getOne(kPack));
    bgEffect = engine::instantiateTemplate(map.sceneEffect, assets, &gameObject());
  } catch (const std::exception& e) {
    engine::Log::error("battle map " + std::to_string(map.ID) + ": scene effect \"" + map.sceneEffect +
                       "\" could not be made: " + e.what());
  }
}

void Battle::showHero() {
  engine::GameObject* hero = engine::GameObject::create(kHeroBody, &gameObject());
  // The view is loaded at the body's local origin, so moving the body is enough to place the hero.
  // No collider is taken over, as this body has no Monster component to receive the pointer.
  hero->transform().setPosition(Monster::worldPointOf(kHeroFeet, "the hero's body"));
  Monster::loadView(kHeroLook, hero->transform(), false, "the hero's body");
}

// Value 0 of the event is the body, value 1 the monster. Bodies made later in the fight are
// collected too, for as long as the field listens.
void Battle::onCreateEnemy(kestrel::basic::EventData& e) {
  bodies_.push_back(e.arg<engine::Ref<engine::GameObject>>(0));
}

}  // namespace modules::battle
