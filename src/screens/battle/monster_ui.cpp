/*
 * Builds and runs the status view of one monster. create makes the view from its template, and
 * init then ties it to a body and a monster state, subscribes to battle events and paints it. The
 * events update HP, damage numbers, intent and speech, while LateUpdate keeps the view at the
 * body's feet. The intent mark is an object of its own outside the view, held through actTip, so
 * the view has to remove it when it goes.
 */
#include "screens/battle/monster_ui.h"

#include <exception>
#include <vector>

#include "battle/battle_event.h"
#include "battle/battle_module.h"
#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "data/records/battle/tables_extensions.h"
#include "frame/asset_bundle_manager.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/pack/pack_resolver.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "screens/battle/display_state_effect.h"
#include "screens/battle/text_effect.h"
#include "uikit/ui_binding.h"

namespace modules::battle {

namespace {

using kestrel::basic::EventData;
using kestrel::basic::Listener;

constexpr const char* kBattlePack = "battle.abd";
constexpr float kNumberBelowMark = -34;  // the intent's number sits on the lower part of its mark
constexpr float kBubbleOverHead = 1.2f;  // world units: a speech bubble clears the intent mark

// Null when the table has no row for the monster's ID; callers then show an empty name and treat
// the HP as not hidden.
const MonsterBaseVo* recordOf(const MonsterLogic& monster) {
  const auto found = BaseData::MonsterBaseMap.find(monster.monsterID);
  return found == BaseData::MonsterBaseMap.end() ? nullptr : &found->second;
}

// The bottom of a body's box in the world and the top of the body: of its box or of its picture,
// whichever is higher, since a tall monster's picture rises above the box the pointer hits (its
// place when it has neither).
std::pair<engine::Vector3, engine::Vector3> feetAndHead(const engine::GameObject& body) {
  const engine::Vector3 at = body.transform().position();
  const auto* box = body.GetComponent<engine::BoxCollider2D>();
  engine::Vector3 feet = at;
  engine::Vector3 head = at;
  if (box) {
    // With the body at y 1, a box offset of 0.5 and a box height of 2, the feet are at 0.5 and the
    // head at 2.5.
    feet = {at.x + box->offset.x, at.y + box->offset.y - box->size.y * 0.5f, at.z};
    head = {feet.x, at.y + box->offset.y + box->size.y * 0.5f, at.z};
  }
  if (const auto* picture = body.GetComponentInChildren<engine::SpriteRenderer>(); picture && picture->sprite) {
    const engine::Transform& place = picture->gameObject().transform();
    // A picture centred at y 1.5, 3 high at scale 1, tops out at 3 and so lifts a head of 2.5 to
    // 3; only the height changes, and x stays that of the box.
    const float top = place.position().y + picture->size().y * 0.5f * place.lossyScale().y;
    if (top > head.y) head.y = top;
  }
  return {feet, head};
}

}  // namespace

// Returns null after logging when the template can't be made, so the caller has to check. The talk
// listener is added here, before init; until init sets enemyStateVo, isMine is false and such
// events are dropped.
MonsterUI* MonsterUI::create(engine::GameObject& parent, int siblingIndex) {
  try {
    engine::PackResolver assets = ModulesManager::uiResolver();
    engine::GameObject* view = engine::instantiateTemplate(kMonsterStatusTemplate, assets, &parent);
    view->SetSiblingIndex(siblingIndex);
    auto* ui = view->AddComponent<MonsterUI>();
    ui->dispatcher->AddEventListener(BattleEvent::ShowMonsterTalkTip,
                                     Listener::of(ui, &MonsterUI::onShowMonsterTalkTip));
    return ui;
  } catch (const std::exception& e) {
    engine::Log::error(std::string("monster status view \"") + kMonsterStatusTemplate + "\": " + e.what());
    return nullptr;
  }
}

void MonsterUI::init(engine::GameObject& body, std::shared_ptr<MonsterLogic> monster) {
  // The body and the state are set before anything else because the placing, HP and intent steps
  // below read them.
  npc = &body;
  enemyStateVo = std::move(monster);
  gameObject().name = std::string(kMonsterStatusTemplate) + "_" + std::to_string(enemyStateVo->monsterID);
  const MonsterBaseVo* record = recordOf(*enemyStateVo);
  if (engine::GameObject* name = Child("texName").findIn(gameObject()))
    if (auto* text = name->GetComponent<engine::Text>()) text->text = record ? name_LAN(*record) : std::string();
  if (engine::GameObject* number = Child("tex_act_data").findIn(gameObject())) number->SetActive(false);
  bindParts(enemyStateVo, BuffIconItem::Side::Monster);
  gameObject().AddComponent<TextEffect>()->initData(enemyStateVo);
  gameObject().AddComponent<DisplayStateEffect>()->initData(enemyStateVo);
  standUnderBody();
  // The bubble is placed in world space after the view has been stood under the body; as a part of
  // the view it then moves along with it. showSpeech copies this bubble.
  if (engine::GameObject* bubble = part("msgTip"))
    bubble->transform().setPosition(feetAndHead(body).second + engine::Vector3{0, kBubbleOverHead, 0});
  dispatcher->AddEventListener(BattleEvent::OnRoleHurt, Listener::of(this, &MonsterUI::onRoleHurt));
  dispatcher->AddEventListener(BattleEvent::MpHpUpdate, Listener::of(this, &MonsterUI::onMpHpUpdate));
  dispatcher->AddEventListener(BattleEvent::UpdateNextSkill, Listener::of(this, &MonsterUI::onUpdateNextSkill));
  dispatcher->AddEventListener(BattleEvent::RoleActStart, Listener::of(this, &MonsterUI::onRoleActStart));
  updateHP();
  // A monster made in the hero's turn has chosen its action before its view came.
  showIntent();
}

void MonsterUI::updateHP() {
  if (!enemyStateVo) return;
  const MonsterBaseVo* record = recordOf(*enemyStateVo);
  // Only the text is masked for this type; the bar and the defence badge still follow the real
  // values.
  if (record && record->type == kHiddenHpType)
    refreshStatus(kHiddenHp);
  else
    refreshStatus();
}

std::string MonsterUI::intentNumber(const MonsterLogic& monster) {
  // An action without a value (a curse, a summons) shows its mark alone rather than a misleading 0.
  if (monster.next_act_data == 0) return {};
  std::string shown = std::to_string(monster.next_act_data);
  if (!monster.nextSkill) return shown;
  const int heroHp =
      ModulesManager::battle && ModulesManager::battle->model->myState ? ModulesManager::battle->model->myState->hp() : 0;
  // The hero's HP goes into the hit count, with 0 used when there is no hero. A value of 6 with 3
  // hits reads "6x3", and with a single hit just "6".
  const int hits = TablesExtensions::realAttackNum(*monster.nextSkill, heroHp);
  if (hits >= 2) shown += "x" + std::to_string(hits);
  return shown;
}

void MonsterUI::onMpHpUpdate(EventData& e) {
  if (concerns(e)) updateHP();
}

void MonsterUI::onRoleHurt(EventData& e) {
  if (!isMine(e) || e.aryVal.size() < 2) return;
  const int* amount = std::any_cast<int>(&e.aryVal[1]);
  // A payload of kDied draws no number but still falls through to the death check below. The
  // number is made before that check so that the killing blow's own number is among those moved
  // out.
  if (amount && *amount != kDied) {
    showHurtNumber(*amount);
    updateHP();
  }
  if (!enemyStateVo->isDead) return;
  // The numbers of the killing blow float on where the view was.
  std::vector<engine::GameObject*> numbers;
  // The numbers are gathered first because moving one to another parent changes the child list
  // this loop walks.
  for (const auto& child : gameObject().children())
    if (child->name == kHurtTemplate) numbers.push_back(child.get());
  for (engine::GameObject* number : numbers) number->SetParent(gameObject().parent(), true);
  // Destroying the view also takes the intent mark away, through OnDestroy.
  engine::Destroy(&gameObject());
}

void MonsterUI::onUpdateNextSkill(EventData& e) {
  if (isMine(e)) showIntent();
}

void MonsterUI::showIntent() {
  // All the checks down to removeIntent come before the old mark is touched, so an action without
  // a usable mark leaves the earlier one standing.
  if (!enemyStateVo || enemyStateVo->isDead || !enemyStateVo->nextSkill || !npc) return;
  const auto magic = BaseData::MagicBaseMap.find(enemyStateVo->nextSkill->actionTipMagic);
  const auto pack = kestrel::basic::AssetBundleManager::getOne(kBattlePack);
  if (magic == BaseData::MagicBaseMap.end() || !pack) return;
  engine::PackResolver assets = ModulesManager::uiResolver(pack);
  if (!assets.hasTemplate(magic->second.resource)) return;
  removeIntent();
  try {
    engine::GameObject* mark = engine::instantiateTemplate(magic->second.resource, assets);
    // Recorded before the steps that may throw, so that a half-built mark can still be found and
    // removed later.
    actTip = mark;
    mark->transform().setPosition(feetAndHead(*npc).second);
    mark->transform().setLocalScale({kIntentScale, kIntentScale, 1});
    // The mark's first child is its waiting look and the "atk" child its striking look;
    // onRoleActStart swaps the two.
    engine::GameObject* look = mark->child(0);
    if (!look) return;
    look->SetActive(true);
    if (engine::GameObject* attack = mark->Find(kAttackLook)) attack->SetActive(false);
    engine::GameObject* number = Child("tex_act_data").findIn(gameObject());
    if (!number) return;
    if (auto* text = number->GetComponent<engine::Text>()) text->text = intentNumber(*enemyStateVo);
    // One binding serves the view for all its intents: the number object stays, and only the look
    // it is bound to changes with each mark.
    UIBinding* binding = GetComponent<UIBinding>();
    if (!binding) binding = gameObject().AddComponent<UIBinding>();
    binding->bind(number, look, {0, kNumberBelowMark});
  } catch (const std::exception& e) {
    // An intent that lacks what it should have stays as far as it got.
    engine::Log::debug("monster " + std::to_string(enemyStateVo->monsterID) + " intent: " + e.what());
  }
}

void MonsterUI::onRoleActStart(EventData& e) {
  engine::GameObject* mark = actTip.get();
  if (!isMine(e) || !mark) return;
  if (engine::GameObject* look = mark->child(0)) look->SetActive(false);
  if (engine::GameObject* attack = mark->Find(kAttackLook)) attack->SetActive(true);
  // actTip still refers to the mark during this delay, so a new intent that comes sooner removes
  // it at once through removeIntent.
  engine::Destroy(mark, kAttackLookSeconds);
}

void MonsterUI::removeIntent() {
  if (engine::GameObject* mark = actTip.get()) engine::Destroy(mark);
  actTip = nullptr;
}

void MonsterUI::onShowMonsterTalkTip(EventData& e) {
  if (!isMine(e) || e.aryVal.size() < 2) return;
  // any_cast needs the exact type: a payload holding a non-const MagicBaseVo pointer gives null
  // here and the event is ignored.
  const auto* magic = std::any_cast<const MagicBaseVo*>(&e.aryVal[1]);
  if (!magic || !*magic) return;
  const auto lines = MultiLanguageExtensions::getCurrentLanArray((*magic)->randomDialogue);
  if (!lines || lines->empty()) return;
  // Both bounds are inclusive, hence size - 1; the check for an empty list above keeps that from
  // wrapping round.
  std::uniform_int_distribution<std::size_t> pick(0, lines->size() - 1);
  // The delay is divided from milliseconds to seconds: 1500 shows the line for 1.5 seconds.
  showSpeech((*lines)[pick(pickStream())], static_cast<double>((*magic)->delay) / 1000.0);
}

void MonsterUI::standUnderBody() {
  if (const engine::GameObject* body = npc.get()) transform().setPosition(feetAndHead(*body).first);
}

void MonsterUI::LateUpdate() {
  // Once the body is gone there is nothing to stand under, so the view removes itself even if no
  // death event reached it.
  if (!npc) {
    engine::Destroy(&gameObject());
    return;
  }
  standUnderBody();
}

void MonsterUI::OnDestroy() {
  // The mark was created without a parent, so destroying the view alone would leave it in the
  // scene.
  removeIntent();
  RoleStatusView::OnDestroy();
}

}  // namespace modules::battle
