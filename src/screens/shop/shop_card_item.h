#pragma once
// One good of the shop (template "shopCardItem"): a card as its face ("SkillCard"), an elixir or a
// magic weapon in its slot item (DrugItemUI on "drug_icon", MagicWeaponUI on "weapon_icon", with
// the item's tip while the pointer is anywhere over the good) and its name ("tex_name"), its price on the tag and, once bought, the "sold" seal. Its entry is a
// ShopGoodAt: which shelf of the shop model and where on it.
#include <cstddef>
#include <string_view>

#include "data/records/battle/card_base_vo.h"
#include "frame/ui/view_children.h"
#include "rewards/shop_module.h"
#include "uikit/base_item_render.h"

namespace modules::shop {

inline constexpr std::string_view kShopCardItemPaths[] = {"SkillCard", "drug_icon",  "weapon_icon",
                                                          "tex_name",  "tex_price", "img_finish"};
inline constexpr kestrel::ui::ViewChildren kShopCardItemChildren{"ShopCardItem", "uires.abd", "shopCardItem", "",
                                                                 kShopCardItemPaths};

// A good of the shop model, found again at each drawing.
struct ShopGoodAt {
  enum Shelf { CARDS, DRUGS } shelf = CARDS;
  std::size_t index = 0;

  ShopGoodVo* good() const;
};

class ShopCardItem : public engine::Cloneable<ShopCardItem, BaseItemRender> {
 public:
  using Child = kestrel::ui::ViewChild<kShopCardItemChildren>;
  static constexpr const char* kTemplate = "shopCardItem";

  // The good this item shows, or null.
  ShopGoodVo* good() const;
  void updateData(const std::any& entry) override;
  using BaseItemRender::updateData;

 private:
  engine::GameObject& child(Child path) const;
  void showCard(const CardBaseVo& record);
  void showItem(const CardBaseVo& record);
  // The slot of the record's kind shows it, the other one hides.
  void fillSlot(const CardBaseVo& record);
};

}  // namespace modules::shop
