/*
 * Shows the fight's loot as a list and passes clicks on it to the loot logic. The battle model's
 * list is the source: each BootsChanged event binds it again, and a taken entry stays as a null
 * slot drawn hidden, so an item's index keeps pointing at the same loot. Choices run the other
 * way, through two hooks on the logic that Start ties to the dialogs and OnDestroy clears.
 */
#include "screens/loot/battle_loots_view.h"

#include <exception>
#include <string>

#include "battle/battle_enums.h"
#include "battle/battle_event.h"
#include "battle/roles/battle_access.h"
#include "data/multi_language_extensions.h"
#include "frame/commands.h"
#include "frame/event_dispatcher.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "frame/tip_commands.h"
#include "platform/input/action_scope.h"
#include "platform/log.h"
#include "platform/ui/widgets/ui_state.h"
#include "screens/battle/view_from_template.h"
#include "screens/loot/list_items.h"
#include "screens/loot/loot_entry_look.h"
#include "uikit/data_group.h"
#include "uikit/effect_sound.h"

namespace modules::battleloots {

namespace {

engine::Ref<BattleLootsView>& lastShown() {
  static engine::Ref<BattleLootsView> view;
  return view;
}

kestrel::basic::EventDispatcher& events() { return kestrel::basic::EventDispatcher::globalDispatcher(); }

// An entry's identity for the tip layer: negative, apart from the buff icons' positive ones.
int tipIdentity(const BaseItemRender& item) { return -1 - item.index; }

void hideTip() { kestrel::ui::HideViewCmd(ModuleEnum::TipManager).execute(); }

// Clicking one of these opens a choice and does not take the entry yet, so the click handler stops
// early for them.
bool isPick(const battle::LootVo& loot) {
  return loot.bootType == battle::DropItemType::CARD || loot.bootType == battle::DropItemType::BOSS_ITEM;
}

// The entry at `index` of the fight's loot, or null once it is taken.
std::shared_ptr<battle::LootVo> lootAt(std::size_t index) {
  const battle::LootList& boots = battle::battleModel().boots;
  return index < boots.size() ? boots[index] : nullptr;
}

// A sprite that cannot be found is logged with the entry's name and the image keeps what it had,
// so the rest of the list is still drawn.
void setSprite(engine::Image& image, const std::string& sprite, const engine::GameObject& item) {
  try {
    image.sprite = ModulesManager::uiResolver().sprite(sprite);
  } catch (const std::exception& e) {
    engine::Log::error("loot entry '" + item.name + "/" + image.gameObject().name + "': " + e.what());
  }
}

}  // namespace

BattleLootsView* BattleLootsView::shown() {
  BattleLootsView* view = lastShown().get();
  // The reference is set at the start of Start and started_ at its end, so both are needed to rule
  // out a view that is only half set up. A hidden screen counts as not shown.
  return view && view->started_ && view->gameObject().activeInHierarchy() ? view : nullptr;
}

BattleLootsLogic& BattleLootsView::logic() { return *ModulesManager::battleLoots->logic; }

engine::GameObject& BattleLootsView::child(Child path) const { return battle::requiredChild(gameObject(), path); }

// Adds the DataGroup on first use if the template has none, so callers can count on getting one.
DataGroup& BattleLootsView::list() const {
  engine::GameObject& group = child("frame/bootGroup");
  auto* found = group.GetComponent<DataGroup>();
  return found ? *found : *group.AddComponent<DataGroup>();
}

void BattleLootsView::Start() {
  lastShown() = this;
  const bool looting = battle::battleModel().battleTurnState == battle::BattleTurnState::LOOTING;
  if (auto* state = GetComponent<engine::UIState>()) state->SetBoolState(looting);
  cardSel_ = &CardSelView::create(CardSelView::kCardTemplate, gameObject());
  weaponSel_ = &CardSelView::create(CardSelView::kMagicWeaponTemplate, gameObject());
  // The logic and the button keep these handlers, so they hold a checked reference instead of a
  // bare pointer and do nothing once the screen is gone.
  const engine::Ref<BattleLootsView> self(this);
  logic().showCardChoice = [self](const std::shared_ptr<battle::LootVo>& loot) {
    if (self) self->cardSel_->show(loot);
  };
  logic().showMagicWeaponChoice = [self](const std::shared_ptr<battle::LootVo>& loot) {
    if (self) self->weaponSel_->show(loot);
  };
  auto* scope = GetComponent<engine::ActionScope>();
  if (!scope) scope = gameObject().AddComponent<engine::ActionScope>();
  scope->on(engine::InputAction::Back, *this, [this] {
    close();
    return true;
  });
  if (auto* button = closeButton().GetComponent<engine::Button>())
    button->onClick.AddListener([self] {
      if (self) self->close();
    });
  events().AddEventListener(battle::BattleEvent::BootsChanged,
                            kestrel::basic::Listener::of(this, &BattleLootsView::onBootsChanged));
  bindList();
  // Set last, after the dialogs, handlers and list exist, since shown() hands the view out from
  // here on.
  started_ = true;
}

void BattleLootsView::OnDestroy() {
  events().RemoveEventListener(battle::BattleEvent::BootsChanged,
                               kestrel::basic::Listener::of(this, &BattleLootsView::onBootsChanged));
  // The module may be gone before its screen, and logic() dereferences it without a check.
  if (ModulesManager::battleLoots && ModulesManager::battleLoots->logic) {
    logic().showCardChoice = nullptr;
    logic().showMagicWeaponChoice = nullptr;
  }
}

void BattleLootsView::close() { kestrel::ui::HideViewCmd(ModuleEnum::BattleLoots).execute(); }

void BattleLootsView::onBootsChanged(kestrel::basic::EventData&) { bindList(); }

void BattleLootsView::bindList() {
  const battle::LootList& boots = battle::battleModel().boots;
  growListItems(child("frame/bootGroup"), boots.size(), kEntryTemplate, "entry");
  const engine::Ref<BattleLootsView> self(this);
  // The group gets its own copy of the entry pointers, so a change in the model shows up only when
  // this runs again.
  list().init(
      kestrel::basic::Args(boots.begin(), boots.end()), {}, {},
      [self](BaseItemRender& item, const std::any&) {
        if (self) self->onEntryClick(item);
      },
      [self](BaseItemRender& item, const std::any& entry) {
        if (self) self->drawEntry(item, entry);
      },
      ClickModeEnum::CLICK,
      [self](BaseItemRender& item, const std::any& entered) {
        if (self) self->onEntryOver(item, std::any_cast<bool>(entered));
      });
}

BaseItemRender* BattleLootsView::entry(std::size_t index) const {
  const DataGroup& group = list();
  return index < group.views.size() ? group.views[index].get() : nullptr;
}

std::size_t BattleLootsView::entryCount() const {
  const DataGroup& group = list();
  // Counts the bound data and not the item views, so taken entries are included; before the first
  // bind it is zero.
  return group.array ? group.array->size() : 0;
}

CardSelView* BattleLootsView::openChoice() const {
  for (CardSelView* choice : {cardSel_.get(), weaponSel_.get()})
    if (choice && choice->gameObject().activeSelf()) return choice;
  return nullptr;
}

void BattleLootsView::drawEntry(BaseItemRender& item, const std::any& entry) const {
  // The pointer form of any_cast gives null for another type instead of throwing, so a wrong type
  // and a taken entry both end as a hidden item.
  const auto* loot = std::any_cast<std::shared_ptr<battle::LootVo>>(&entry);
  const bool shown = loot && *loot;
  item.gameObject().SetActive(shown);
  if (!shown) return;
  const LootEntryLook look = LootEntryLook::of(**loot);
  if (auto* frame = EntryChild("bg").findIn(item.gameObject())->GetComponent<engine::Image>())
    setSprite(*frame, look.frame, item.gameObject());
  engine::GameObject* icon = EntryChild("img_icon").findIn(item.gameObject());
  icon->SetActive(!look.icon.empty());
  if (auto* picture = icon->GetComponent<engine::Image>(); picture && !look.icon.empty())
    setSprite(*picture, look.icon, item.gameObject());
  if (auto* name = EntryChild("tex_name").findIn(item.gameObject())->GetComponent<engine::Text>()) {
    if (!look.nameKey.empty()) MultiLanguageExtensions::useLanguageFont(*name, look.nameKey);
    name->text = look.name;
  }
}

void BattleLootsView::onEntryOver(BaseItemRender& item, bool entered) const {
  const std::shared_ptr<battle::LootVo> loot = lootAt(static_cast<std::size_t>(item.index));
  const CardBaseVo* record = loot ? LootEntryLook::of(*loot).item : nullptr;
  // Entries without an item record have no tip. The same return is reached for a taken entry, even
  // when the pointer leaves it.
  if (!record) return;
  if (!entered) {
    hideTip();
    return;
  }
  // The first entry has the identity -1 and the fourth -4, so each entry's tip can be told from
  // the others.
  events().DispatchEvent(tipmanager::TipManagerEvent::ShowCommTip,
                         kestrel::basic::Args{name_LAN(*record), dec_LAN(*record), tipIdentity(item)});
}

void BattleLootsView::onEntryClick(BaseItemRender& item) {
  const auto index = static_cast<std::size_t>(item.index);
  // Holds its own share of the loot, because selectLoot may empty the slot and the type is still
  // needed afterwards.
  const std::shared_ptr<battle::LootVo> loot = lootAt(index);
  if (!loot) return;
  engine::ActionScope* scope = GetComponent<engine::ActionScope>();
  // Read before the loot is taken, since taking it hides the entry and the focus may not stay
  // there.
  const bool focused = scope && scope->focused() == &item.gameObject();
  logic().selectLoot(index);
  if (isPick(*loot)) return;
  // Needed here because onEntryOver ignores an empty slot, so the pointer leaving a taken entry
  // would not hide the tip.
  hideTip();
  if (lootAt(index)) return;  // refused: it stays listed
  EffectSound::playSound(kTakeSound);
  // Taken by a key: the focus goes on to the next entry still listed, or to the button.
  if (!focused) return;
  engine::GameObject* next = &closeButton();
  // Looks only at later entries: after taking entry 1 with entry 2 already gone, the focus goes to
  // 3. If nothing later is active it ends on the close button. The scope is not null here, as
  // focused was true.
  for (std::size_t i = index + 1; i < entryCount() && next == &closeButton(); ++i)
    if (BaseItemRender* later = entry(i); later && later->gameObject().activeSelf()) next = &later->gameObject();
  scope->focus(next);
}

}  // namespace modules::battleloots
