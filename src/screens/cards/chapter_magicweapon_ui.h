#pragma once
// A list item that shows a magic weapon or an elixir record (name, icon, description), as the
// collection and the loot's magic weapon choice list them. An item with a lock ("img_lock") hides
// what the player has not obtained yet: placeholder texts over a grey icon and frame.
#include <any>
#include <string_view>

#include "frame/ui/view_children.h"
#include "uikit/base_item_render.h"

struct CardBaseVo;

namespace modules::battle {

inline constexpr std::string_view kChapterMagicweaponPaths[] = {"tex_name", "img_icon", "tex_info", "bg", "img_lock"};
inline constexpr kestrel::ui::ViewChildren kChapterMagicweaponChildren{
    "ChapterMagicweaponUI", "uires.abd", "chapterMagicweaponItem", "", kChapterMagicweaponPaths};

class ChapterMagicweaponUI : public engine::Cloneable<ChapterMagicweaponUI, BaseItemRender> {
 public:
  using Child = kestrel::ui::ViewChild<kChapterMagicweaponChildren>;
  static constexpr const char* kTemplate = "chapterMagicweaponItem";
  static constexpr const char* kUnknownNameKey = "txt_tips_9";
  static constexpr const char* kUnknownInfo = "???";

  // A record (const CardBaseVo*) or a boxed card ID fills the item; anything else hides it.
  void updateData(const std::any& entry) override;
  using BaseItemRender::updateData;

 private:
  void fill(const CardBaseVo& item) const;
  // Only an item with a lock: the placeholders and the grey pictures while the item is unknown.
  void showObtained(const CardBaseVo& item) const;
};

}  // namespace modules::battle
