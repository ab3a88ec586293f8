/*
 * Implements what the hero's and the monsters' views share. bindParts stores the role and prepares
 * the parts; refreshStatus then reads the role's current values into the text, badge, bar and buff
 * icons. Hurt numbers and speech bubbles are short-lived copies added under the view. Event
 * handlers first compare the role in the payload with role_, since the views listen for the same
 * events. Parts a template lacks are skipped.
 */
#include "screens/battle/role_status_view.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "battle/battle_event.h"
#include "battle/roles/monster_logic.h"
#include "data/multi_language_extensions.h"
#include "frame/asset_bundle_manager.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/pack/pack_resolver.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "uikit/curve_sprite_fill.h"
#include "uikit/data_group.h"
#include "uikit/effect_sound.h"
#include "uikit/word_tween.h"

namespace modules::battle {

namespace {

using kestrel::basic::EventData;
using kestrel::basic::Listener;

constexpr const char* kBattlePack = "battle.abd";
constexpr const char* kInterfacePack = "uires.abd";
constexpr const char* kBubbleText = "txt";
// The blow's own effect sounds its strike; a blow defence took whole also rings on the guard.
constexpr const char* kBlockedSound = "sfx_shield";
constexpr engine::Vector2 kNumberSpread{90, 36};

// Does nothing for a null object or one without a Text, so callers can pass the result of part()
// unchecked.
void setText(engine::GameObject* object, const std::string& text) {
  if (engine::Text* shown = object ? object->GetComponent<engine::Text>() : nullptr) shown->text = text;
}

// The battle pack's pictures and templates with the interface pack's faces, the language pack first.
engine::PackResolver battleResolver() {
  std::vector<std::shared_ptr<engine::Pack>> chain;
  // Packs that are not loaded are left out, and one that turns up twice is kept only once.
  for (const auto& pack : {ModulesManager::currentLanAb, kestrel::basic::AssetBundleManager::getOne(kBattlePack),
                           kestrel::basic::AssetBundleManager::getOne(kInterfacePack)})
    if (pack && std::find(chain.begin(), chain.end(), pack) == chain.end()) chain.push_back(pack);
  return engine::PackResolver(std::move(chain));
}

}  // namespace

const BaseRoleLogic* RoleStatusView::roleIn(const EventData& e) {
  if (e.aryVal.empty()) return nullptr;
  const std::any& first = e.aryVal.front();
  // any_cast matches only the exact type stored, so a pointer to MonsterLogic is not found as one
  // to its base and needs its own try. A role sent as a pointer to another class would need a line
  // here too.
  if (const auto* role = std::any_cast<std::shared_ptr<BaseRoleLogic>>(&first)) return role->get();
  if (const auto* monster = std::any_cast<std::shared_ptr<MonsterLogic>>(&first)) return monster->get();
  return nullptr;
}

// An event without a payload concerns every view; one that names another role is ignored.
bool RoleStatusView::concerns(const EventData& e) const { return e.aryVal.empty() || roleIn(e) == role_.get(); }

void RoleStatusView::bindParts(std::shared_ptr<BaseRoleLogic> role, BuffIconItem::Side side) {
  role_ = std::move(role);
  for (Part hidden : {Part("img_sel"), Part("msgTip"), Part("img_def")})
    if (engine::GameObject* object = part(hidden)) object->SetActive(false);
  dispatcher->AddEventListener(BattleEvent::AttackTargetSelTip, Listener::of(this, &RoleStatusView::onTargetSelTip));
  engine::GameObject* icons = part("Buffs");
  if (!icons) return;
  DataGroup* group = icons->GetComponent<DataGroup>();
  if (!group) group = icons->AddComponent<DataGroup>();
  group->init(std::nullopt, "BuffIconItem");
  // The side is set on the icons that init has just made, so this has to follow it.
  for (const auto& item : group->views)
    if (auto* icon = dynamic_cast<BuffIconItem*>(item.get())) icon->side = side;
  buffList_ = group;
}

void RoleStatusView::refreshStatus() {
  if (role_) refreshStatus(std::to_string(role_->hp()) + "/" + std::to_string(role_->hpMax()));
}

void RoleStatusView::refreshStatus(const std::string& hpText) {
  if (!role_) return;
  setText(part("texHP"), hpText);
  const int defence = role_->getDefend();
  // The badge is hidden at 0 defence, though its text is still written underneath.
  if (engine::GameObject* badge = part("img_def")) badge->SetActive(defence > 0);
  setText(part("img_def/tex_def"), std::to_string(defence));
  showBar();
  if (DataGroup* group = buffList_.get()) {
    kestrel::basic::Args shown(std::vector<std::any>(role_->buffs.begin(), role_->buffs.end()));
    group->flushData(std::move(shown));
  }
}

void RoleStatusView::showBar() {
  engine::GameObject* bar = part("img_hp");
  engine::GameObject* frame = part("img_hp/frame");
  if (!bar || !frame || !bar->rectTransform() || !frame->rectTransform()) return;
  const int hpMax = role_->hpMax();
  // A maximum of 0 gives an empty bar instead of a division by zero, and the clamp keeps the bar
  // within its frame. With 30 of 80 HP the share is 0.375, so a frame 200 wide gives a bar of 75.
  const float share = hpMax > 0 ? std::clamp(static_cast<float>(role_->hp()) / static_cast<float>(hpMax), 0.0f, 1.0f) : 0;
  engine::RectTransform& rect = *bar->rectTransform();
  // Measured from the frame, since the bar's own width already carries the last share.
  rect.setSize({frame->rectTransform()->size().x * share, rect.size().y});
  if (engine::GameObject* drain = part("img_hp/hp_hurt"))
    if (auto* fill = drain->GetComponent<CurveSpriteFill>()) {
      // The first showing has nothing that was lost.
      if (barShown_)
        fill->playEffect(share);
      else
        fill->playEffect(share, share);
    }
  barShown_ = true;
}

void RoleStatusView::showHurtNumber(int amount) {
  // Played before the pack check, so a blocked blow is heard even when no number can be drawn.
  if (amount == kAbsorbed) EffectSound::playSound(kBlockedSound);
  const auto pack = kestrel::basic::AssetBundleManager::getOne(kBattlePack);
  if (!pack) {
    engine::Log::error(gameObject().name + ": no damage number, as the pack " + kBattlePack + " is not loaded");
    return;
  }
  try {
    engine::PackResolver assets = battleResolver();
    // Counted before the new number is added, so it doesn't count itself.
    const int floating = static_cast<int>(std::count_if(gameObject().children().begin(), gameObject().children().end(),
                                                        [](const auto& child) { return child->name == kHurtTemplate; }));
    engine::GameObject* number = engine::instantiateTemplate(kHurtTemplate, assets, &gameObject());
    // Numbers that come while others still float start beside them, left, right and higher, in turn.
    const engine::Vector3 start{static_cast<float>((floating + 1) % 3 - 1) * kNumberSpread.x,
                                static_cast<float>(floating % 4) * kNumberSpread.y, 0};
    // With 0, 1, 2 and 3 numbers afloat the start is (0, 0), (90, 36), (-90, 72) and (0, 108);
    // with 4 the height begins again at 0.
    number->transform().setLocalPosition(start);
    // The motion keeps a start position of its own, so it is given the same one.
    if (auto* motion = number->GetComponent<WordTween>()) motion->initPos = start;
    setText(number, amount == kAbsorbed ? MultiLanguageExtensions::getCurrentLan(kAbsorbedText) : std::to_string(amount));
  } catch (const std::exception& e) {
    engine::Log::error(gameObject().name + ": no damage number: " + e.what());
  }
}

void RoleStatusView::showSpeech(const std::string& text, double seconds) {
  engine::GameObject* bubble = part("msgTip");
  if (!bubble) return;
  if (speech_) engine::Destroy(speech_.get());  // a new line replaces the one still shown
  // The part itself stays hidden as the pattern; only the copy is shown and later destroyed.
  engine::GameObject* copy = engine::Instantiate(*bubble, &gameObject());
  speech_ = copy;
  copy->SetActive(true);
  setText(copy->Find(kBubbleText), text);
  engine::Destroy(copy, seconds);
}

void RoleStatusView::onTargetSelTip(EventData& e) {
  if (!role_ || roleIn(e) != role_.get() || e.aryVal.size() < 2) return;
  const bool* on = std::any_cast<bool>(&e.aryVal[1]);
  // A second value that is not a bool counts as off and hides the marker.
  if (engine::GameObject* marker = part("img_sel")) marker->SetActive(on && *on);
}

}  // namespace modules::battle
