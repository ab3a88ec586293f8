#pragma once
// The children of the role status views, declared once so that the build's template check proves
// the templates have them. Both templates carry the same status parts (HP bar and number, defence
// badge, buff icons, target marker, speech bubble); each adds its own.
#include <string_view>

#include "frame/ui/view_children.h"

namespace modules::battle {

inline constexpr const char* kHeroStatusTemplate = "heroHPView";
inline constexpr const char* kMonsterStatusTemplate = "MonsterHPView";

inline constexpr std::string_view kRoleStatusPaths[] = {
    "texHP", "img_def", "img_def/tex_def", "img_hp", "img_hp/frame", "img_hp/hp_hurt", "Buffs", "img_sel", "msgTip",
    "msgTip/txt"};
// The parts as the shared code finds them; the monster's template is the one named here, and the
// hero's declaration below makes the check prove that the hero's template has them too.
inline constexpr kestrel::ui::ViewChildren kRoleStatusChildren{"RoleStatusView", "uires.abd", kMonsterStatusTemplate,
                                                               "", kRoleStatusPaths};
inline constexpr kestrel::ui::ViewChildren kHeroStatusChildren{"HeroUI", "uires.abd", kHeroStatusTemplate, "",
                                                               kRoleStatusPaths};

inline constexpr std::string_view kHeroUIPaths[] = {"avatar"};
inline constexpr kestrel::ui::ViewChildren kHeroUIChildren{"HeroUI", "uires.abd", kHeroStatusTemplate, "",
                                                           kHeroUIPaths};

inline constexpr std::string_view kMonsterUIPaths[] = {"texName", "tex_act_data"};
inline constexpr kestrel::ui::ViewChildren kMonsterUIChildren{"MonsterUI", "uires.abd", kMonsterStatusTemplate, "",
                                                              kMonsterUIPaths};

}  // namespace modules::battle
