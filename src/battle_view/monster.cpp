/*
 * Builds the scene object that stands for a monster and passes what happens to it on to the battle
 * service. create() places the object, attaches the component, loads the view and hands the body
 * to the service before announcing it. The static loadView() does the actual building and also
 * serves the hero's body. Data or assets it finds missing are logged and leave a body without a
 * picture or at the origin, so the fight can go on. Aiming and dying are decided by the service;
 * the component only reports the pointer and the "die" message.
 */
#include "battle_view/monster.h"

#include <exception>
#include <string>

#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/asset_bundle_manager.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "frame/ui/uguiroot.h"
#include "platform/log.h"
#include "platform/pack/pack_resolver.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"
#include "run/top_info_module.h"

namespace modules::battle {

namespace {

constexpr const char* kPack = "battle.abd";
constexpr const char* kCurrentRole = "currentRole";
constexpr const char* kSpriteView = "npc";

kestrel::basic::EventDispatcher& events() { return kestrel::basic::EventDispatcher::globalDispatcher(); }

// Null for an unknown monster, so that a body can still be made for it.
const MonsterBaseVo* recordOf(const MonsterLogic& monster) {
  const auto found = BaseData::MonsterBaseMap.find(monster.monsterID);
  return found == BaseData::MonsterBaseMap.end() ? nullptr : &found->second;
}

// The run's role's body picture name, or empty with an error.
std::string currentRoleView(const std::string& who) {
  // Without the run's module the ID is -1, which goes through the same lookup and is reported
  // there if the table has no such role.
  const int roleJobID = ModulesManager::topInfo ? ModulesManager::topInfo->model->roleJobID : -1;
  const auto role = BaseData::RoleBaseMap.find(roleJobID);
  if (role == BaseData::RoleBaseMap.end()) {
    engine::Log::error(who + ": view \"" + kCurrentRole + "\" shows the run's role, but there is no role " +
                       std::to_string(roleJobID));
    return {};
  }
  return role->second.anmAvatar;
}

// The template `name`, or the sprite view showing the sprite `name`.
engine::GameObject* buildView(const std::string& name, engine::AssetResolver& assets, engine::GameObject& parent,
                              const std::string& who) {
  // A template wins over a sprite of the same name; the sprite view is only the fallback.
  if (assets.hasTemplate(name)) return engine::instantiateTemplate(name, assets, &parent);
  if (!assets.hasTemplate(kSpriteView)) {
    engine::Log::error(who + ": " + kPack + " has neither the view template \"" + name + "\" nor the template \"" +
                       kSpriteView + "\" to show its sprite");
    return nullptr;
  }
  // Fetched before the view is instantiated, so that a failure here leaves no stray object under
  // the parent.
  const auto sprite = assets.sprite(name);
  engine::GameObject* view = engine::instantiateTemplate(kSpriteView, assets, &parent);
  auto* renderer = view->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!renderer) {
    engine::Log::error(who + ": template \"" + std::string(kSpriteView) + "\" of " + kPack +
                       " has no SpriteRenderer to show the sprite \"" + name + "\"");
    // The view already hangs under the parent and the caller gets only null, so it has to be
    // removed here.
    engine::Destroy(view);
    return nullptr;
  }
  renderer->sprite = sprite;
  return view;
}

// The parent takes the view's own box as the one the pointer hits.
void takeOverCollider(engine::GameObject& view, engine::GameObject& parent, const std::string& res,
                      const std::string& who) {
  // The pointer handlers sit on the parent, so the box has to be there as well. Size and offset
  // are copied without conversion, which fits only because loadView() has already put the view at
  // local zero with scale 1. A view without a box leaves the parent's existing one as it was.
  auto* own = view.GetComponent<engine::BoxCollider2D>();
  if (!own) {
    engine::Log::error(who + ": view \"" + res + "\" has no BoxCollider2D, so the pointer cannot reach it");
    return;
  }
  auto* box = parent.GetComponent<engine::BoxCollider2D>();
  // A body whose view is replaced already has a box; it is reused and takes the new view's
  // measures.
  if (!box) box = parent.AddComponent<engine::BoxCollider2D>();
  box->size = own->size;
  box->offset = own->offset;
  // Switched off so that the same area is not covered by two active boxes.
  own->setEnabled(false);
}

}  // namespace

// Turns the point into a fraction of the interface root's size, then spreads it over the height
// and width the orthographic camera sees. The camera's position is not read, so the result is
// measured from the world origin.
engine::Vector3 Monster::worldPointOf(engine::Vector2 layoutPoint, const std::string& who) {
  const engine::Camera* camera = engine::Camera::main();
  const engine::Vector2 canvas = kestrel::uguihelp::UguiRoot::rootCanvasRectSize();
  if (!camera || canvas.x <= 0 || canvas.y <= 0) {
    engine::Log::error(who + ": placed at the world origin, as there is no main camera or interface root to place by");
    return {};
  }
  const float halfHeight = camera->orthographicSize;
  const float aspect = static_cast<float>(camera->pixelWidth()) / static_cast<float>(camera->pixelHeight());
  // With a 1920 x 1080 root, an orthographicSize of 5 and a 16:9 view, the point (480, 760) gives
  // x = (0.25 - 0.5) * 1.778 * 10 = -4.44 and y = (1 - 0.704 - 0.5) * 10 = -2.04. The 1 - turns y
  // over, as layout points count downwards and the world upwards.
  const float x = (layoutPoint.x / canvas.x - 0.5f) * aspect * halfHeight * 2;
  const float y = (1 - layoutPoint.y / canvas.y - 0.5f) * halfHeight * 2;
  return {x, y, 0};
}

// enemyVo must not be null. The body has no parent, so whoever hears "CreateEnemy" has to keep
// track of it.
engine::GameObject* Monster::create(const std::shared_ptr<MonsterLogic>& enemyVo) {
  const MonsterBaseVo* record = recordOf(*enemyVo);
  const std::string who = "monster " + std::to_string(enemyVo->monsterID);
  engine::GameObject* go = engine::GameObject::create(record ? name_LAN(*record) : who);
  if (!record) engine::Log::error(who + " is not in the monster table; its body has no view");
  if (enemyVo->layoutVo)
    go->transform().setLocalPosition(worldPointOf(
        {static_cast<float>(enemyVo->layoutVo->Xpoint), static_cast<float>(enemyVo->layoutVo->Ypoint)}, who));
  else
    engine::Log::error(who + " has no layout row; its body stands at the world origin");
  Monster* monster = go->AddComponent<Monster>();
  // Set before loadView(), which finds the record, and through it the view's name, by way of
  // enemyVo.
  monster->enemyVo = enemyVo;
  if (record) monster->loadView();
  // The service gets the body once it is placed and dressed, and before listeners hear of it.
  battleLogic().standOnField(enemyVo, *go);
  events().DispatchEvent(BattleEvent::CreateEnemy, kestrel::basic::Args{engine::Ref<engine::GameObject>(go), enemyVo});
  return go;
}

void Monster::loadView(const std::string& res) {
  // Child 0 is taken to be the current view, so nothing else should be put first under the body.
  if (engine::GameObject* old = gameObject().child(0)) {
    old->SetParent(nullptr);  // gone from the body at once, so that a second load in the frame replaces the new view
    engine::Destroy(old);
  }
  const MonsterBaseVo* record = enemyVo ? recordOf(*enemyVo) : nullptr;
  // Without a record an empty name stays empty, and the static loadView() reports it.
  const std::string name = res.empty() && record ? record->resource : res;
  loadView(name, transform(), true, describe());
}

engine::GameObject* Monster::loadView(const std::string& res, engine::Transform& parent, bool createCollider,
                                      const std::string& who) {
  const std::string name = res == kCurrentRole ? currentRoleView(who) : res;
  if (name.empty()) {
    // For "currentRole" a missing role has already been reported by currentRoleView(), so no
    // second error is logged.
    if (res != kCurrentRole) engine::Log::error(who + ": no view template is named");
    return nullptr;
  }
  const auto pack = kestrel::basic::AssetBundleManager::getOne(kPack);
  if (!pack) {
    engine::Log::error(who + ": view \"" + name + "\" needs the pack " + kPack + ", which is not loaded");
    return nullptr;
  }
  engine::GameObject* view = nullptr;
  try {
    engine::PackResolver assets = ModulesManager::uiResolver(pack);
    view = buildView(name, assets, parent.gameObject(), who);
  } catch (const std::exception& e) {
    // Resolver and template failures end here as null, so a broken asset costs the picture and
    // does not break off the making of the body.
    engine::Log::error(who + ": view \"" + name + "\" could not be made: " + e.what());
    return nullptr;
  }
  if (!view) return nullptr;
  // Whatever placement the template carries is dropped: the parent alone decides where the view
  // stands. This has to precede the collider takeover.
  view->transform().setLocalPosition({0, 0, 0});
  view->transform().setLocalScale({1, 1, 1});
  if (createCollider) takeOverCollider(*view, parent.gameObject(), name, who);
  return view;
}

void Monster::Awake() {
  onMessage("die", [this] { die(); });
}

void Monster::Update() {
  // Repeated every frame because a card may be selected while the pointer already rests on the
  // monster, when no new enter event comes.
  if (hovered_) aimAtThis();
}

void Monster::OnPointerEnter(const engine::PointerEventData&) {
  hovered_ = true;
  aimAtThis();
}

void Monster::OnPointerExit(const engine::PointerEventData&) {
  // Cleared along with the aim, or the next Update would aim at this monster again.
  hovered_ = false;
  battleLogic().dropAim(enemyVo);
}

void Monster::aimAtThis() { battleLogic().aimAt(enemyVo); }

// Does not destroy the body itself; that follows from the service killing the monster.
void Monster::die() {
  if (!enemyVo) {
    engine::Log::error(describe() + ": told to die, but the body has no monster");
    return;
  }
  battleLogic().killMonster(enemyVo);
}

// Works without a monster too, for use in error messages: "monster 12 (Rat)" or "monster (none)
// (Rat)".
std::string Monster::describe() const {
  return "monster " + (enemyVo ? std::to_string(enemyVo->monsterID) : std::string("(none)")) + " (" +
         gameObject().name + ")";
}

}  // namespace modules::battle
