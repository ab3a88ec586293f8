#pragma once
// The children of the top bar ("TopInfoPanel") its views bind, from the panel's root, declared once
// so that the build's template check proves the template has them.
#include <string_view>

#include "frame/module_entry.h"
#include "frame/ui/view_children.h"
#include "run/top_info_module.h"

namespace modules::topinfo {

inline constexpr std::string_view kTopInfoPaths[] = {
    "txt_name",          "txt_hp",                     "txt_money",
    "btnSet",            "btnMyCards",                 "Side6Prop",
    "Side6Prop/personalityInfoTip/txt_data",           "personalityTip_0",
    "personalityTip_0/anmRoot/txt_msg",                "personalityTip_1",
    "personalityTip_1/anmRoot/txt_msg",                "personalityTip_2",
    "personalityTip_2/anmRoot/txt_msg",                "drugView",
    "magicView",         "dragTip",                    "dragTip/btn_drop",
    "dragTip/btn_use",   "dragTip/txt_info",           "dragTip/txt_name"};
inline constexpr kestrel::ui::basic::ModuleEntry kTopInfoEntry = kestrel::ui::basic::moduleEntry<TopInfoModule>();
inline constexpr kestrel::ui::ViewChildren kTopInfoChildren{"TopInfoView", kTopInfoEntry.pack, kTopInfoEntry.prefab,
                                                            "", kTopInfoPaths};
using TopInfoChild = kestrel::ui::ViewChild<kTopInfoChildren>;

// The bar's child at a declared path; a bar that lacks it fails naming the path.
engine::GameObject& topInfoChild(const engine::GameObject& panel, TopInfoChild path);

}  // namespace modules::topinfo
