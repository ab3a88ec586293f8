#pragma once
// Every view's declaration of the children it binds by path, for the build's template check.
#include <span>

#include "frame/ui/view_children.h"

namespace app {

std::span<const kestrel::ui::ViewChildren* const> allViewChildren();

}  // namespace app
