#pragma once
// The children of the card face template "SkillCard" that CardUI fills, declared once so that the
// build's template check proves the template has them.
#include <string_view>

#include "frame/ui/view_children.h"

namespace modules::battle {

inline constexpr std::string_view kCardFacePaths[] = {
    "tex_name", "img_icon",  "img_quality",   "bg",            "img_kind",         "tex_cost",
    "tex_info", "imgUnknow", "destroyEffect", "eff_ui_select", "eff_ui_select_red", "img_cost"};
inline constexpr kestrel::ui::ViewChildren kCardFaceChildren{"CardUI", "uires.abd", "SkillCard", "", kCardFacePaths};

}  // namespace modules::battle
