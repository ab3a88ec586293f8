#pragma once
// The pick of one card, or one magic weapon, out of a loot's offer ("cardSelView" lists card faces,
// "magicweaponSelView" record items). A click takes the loot with the picked record; the pick flies
// off the top right of the screen as a copy, the dialog closes and its owner hears of it. Esc, the
// close button or a click beside the dialog closes it without a pick, and the loot stays.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "battle/model/loot_vo.h"
#include "frame/ui/ui_component.h"
#include "frame/ui/view_children.h"

class BaseItemRender;
class DataGroup;
struct CardBaseVo;

namespace modules::battleloots {

inline constexpr std::string_view kCardSelPaths[] = {"mask", "frame/title", "bootGroup", "btn_close"};
inline constexpr kestrel::ui::ViewChildren kCardSelChildren{"CardSelView", "uires.abd", "cardSelView", "",
                                                            kCardSelPaths};
inline constexpr kestrel::ui::ViewChildren kMagicweaponSelChildren{"CardSelView", "uires.abd", "magicweaponSelView",
                                                                   "", kCardSelPaths};

class CardSelView : public engine::Cloneable<CardSelView, kestrel::ui::basic::UIComponent> {
 public:
  using Child = kestrel::ui::ViewChild<kCardSelChildren>;
  using SelFinish = std::function<void(const std::any& selectingData)>;
  static constexpr const char* kCardTemplate = "cardSelView";
  static constexpr const char* kMagicWeaponTemplate = "magicweaponSelView";
  static constexpr const char* kFlightEffect = "eff_ui_procrastination";
  static constexpr const char* kPickSound = "sfx_loot_take";
  // The flight ends this far beyond the top right corner, in camera half-heights.
  static constexpr float kFlightBeyond = 1.2f;

  // The list's items, as the template says: the item class and the template each item is made from.
  std::string itemType = "CardUI";
  std::string itemTemplate = "SkillCard";
  SelFinish onSelFinish;
  std::any selectingData;
  std::shared_ptr<battle::LootVo> currentBootVo;

  CardSelView() = default;
  // The callbacks and the loot belong to the screen that opened the dialog; a copy starts without them.
  CardSelView(const CardSelView& other)
      : Cloneable(other), itemType(other.itemType), itemTemplate(other.itemTemplate) {}

  // The dialog built hidden from its template under `parent`.
  static CardSelView& create(std::string_view templateName, engine::GameObject& parent);

  // Opens over its siblings with the loot's offered records, in the order offered.
  void show(const std::shared_ptr<battle::LootVo>& loot);
  void regSelFinishCallback(std::any data, SelFinish callback);
  void hide() { gameObject().SetActive(false); }
  // What a click on an item does: takes the loot with the item's record, flies it off, closes.
  void pick(BaseItemRender& item);
  // The item at `index` of the list, or null.
  BaseItemRender* item(std::size_t index) const;
  std::size_t itemCount() const;

 protected:
  void Awake() override;

 private:
  engine::GameObject& child(Child path) const;
  DataGroup& cards() const;
  void flyOff(const BaseItemRender& item) const;
};

}  // namespace modules::battleloots
