#pragma once
// The loot screen after a won fight (or an event's loot): the fight's entries, each taken by a
// click or Enter; a card pick or a magic weapon pick opens its choice dialog, which may be closed
// and opened again until something is picked. Elixirs and magic weapons tell of themselves under
// the pointer. "Continue" (or Esc) leaves the fight for the map or the event that follows it; what
// was left untaken is lost. The screen is built again each time it is shown.
#include <cstddef>
#include <string_view>

#include "frame/event_data.h"
#include "frame/module_entry.h"
#include "frame/ui/ui_component.h"
#include "frame/ui/view_children.h"
#include "rewards/battle_loots_module.h"
#include "screens/loot/card_sel_view.h"

class BaseItemRender;
class DataGroup;

namespace modules::battleloots {

inline constexpr std::string_view kBattleLootsPaths[] = {"mask", "frame/title", "frame/titleFound", "frame/bootGroup",
                                                         "frame/btn_close"};
inline constexpr kestrel::ui::basic::ModuleEntry kLootsEntry = kestrel::ui::basic::moduleEntry<BattleLootsModule>();
inline constexpr kestrel::ui::ViewChildren kBattleLootsChildren{"BattleLootsView", kLootsEntry.pack,
                                                                kLootsEntry.prefab, "", kBattleLootsPaths};
// One entry of the list.
inline constexpr std::string_view kLootEntryPaths[] = {"bg", "img_icon", "tex_name"};
inline constexpr kestrel::ui::ViewChildren kLootEntryChildren{"BattleLootsView", "uires.abd", "lootEntry", "",
                                                              kLootEntryPaths};

class BattleLootsView : public engine::Cloneable<BattleLootsView, kestrel::ui::basic::UIComponent> {
 public:
  using Child = kestrel::ui::ViewChild<kBattleLootsChildren>;
  using EntryChild = kestrel::ui::ViewChild<kLootEntryChildren>;
  static constexpr const char* kEntryTemplate = "lootEntry";
  static constexpr const char* kTakeSound = "sfx_loot_take";

  // The loot screen now shown and set up, or null.
  static BattleLootsView* shown();

  // The entry item at `index` of the loot list (shown or hidden), or null.
  BaseItemRender* entry(std::size_t index) const;
  std::size_t entryCount() const;
  // The pick dialog now open, or null.
  CardSelView* openChoice() const;
  CardSelView& cardChoice() const { return *cardSel_; }
  CardSelView& magicWeaponChoice() const { return *weaponSel_; }
  engine::GameObject& closeButton() const { return child("frame/btn_close"); }
  // "Continue": the loot module closes, which leaves the fight; this screen goes with it.
  void close();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::GameObject& child(Child path) const;
  DataGroup& list() const;
  void bindList();
  void onBootsChanged(kestrel::basic::EventData&);
  void drawEntry(BaseItemRender& item, const std::any& entry) const;
  void onEntryClick(BaseItemRender& item);
  void onEntryOver(BaseItemRender& item, bool entered) const;
  static BattleLootsLogic& logic();

  engine::Ref<CardSelView> cardSel_;
  engine::Ref<CardSelView> weaponSel_;
  bool started_ = false;
};

}  // namespace modules::battleloots
