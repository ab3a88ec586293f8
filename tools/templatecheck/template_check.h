#pragma once
// Checks that every template of the built packs builds, and that each child a view binds by path
// is in the template the view is built on.
#include <span>
#include <string>
#include <vector>

#include "app/view_children_list.h"

namespace templatecheck {

// The problems found in a streaming assets folder, one line each:
//   uires.abd: template 'x', object 'x/a': unknown style 'loud' (not in _styles.json)
//   uires.abd template 'startMenuPanel': view StartMenuView binds 'buttons/btnGo', which is not there
std::vector<std::string> checkStreamingAssets(
    const std::string& dir, std::span<const kestrel::ui::ViewChildren* const> views = app::allViewChildren());

}  // namespace templatecheck
