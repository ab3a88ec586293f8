#pragma once
// The children of the slot templates "DrugItemUI" and "MagicWeaponUI" that their items fill,
// declared once so that the build's template check proves the templates have them. A screen that
// includes a slot may show "txt_name" (hidden in the templates) to write the item's name under it.
#include <string_view>

#include "frame/ui/view_children.h"

namespace modules::topinfo {

inline constexpr std::string_view kSlotPaths[] = {"icon", "txt_name"};
inline constexpr kestrel::ui::ViewChildren kDrugSlotChildren{"DrugItemUI", "uires.abd", "DrugItemUI", "", kSlotPaths};
inline constexpr kestrel::ui::ViewChildren kMagicWeaponSlotChildren{"MagicWeaponUI", "uires.abd", "MagicWeaponUI", "",
                                                                    kSlotPaths};

}  // namespace modules::topinfo
