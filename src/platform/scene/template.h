#pragma once
// Templates: JSON trees of objects that screens instantiate. One object:
//   {"name": "title", "active": true,
//    "rect": "top-left 340,-80 760x160"                               (an interface object) or
//    "transform": {"localPosition": [0, 1, 0], ...}                  (a world body),
//    "components": [{"type": "Text", "style": "heading", "text": "..."}, ...],
//    "children": [ ... ]}
// A rect is one line "PRESET [X,Y] [WxH] [pivot X,Y]" or an object of fields (template_placement.h).
// The preset sets the anchors and puts the pivot where they are: top-left, top, top-right, left,
// center, right, bottom-left, bottom, bottom-right; stretch (the whole parent); stretch-top,
// stretch-middle, stretch-bottom (full width rows), stretch-left, stretch-center, stretch-right
// (full height columns). X,Y is the anchored position, WxH the size delta; left out, they keep
// their values. "pivot X,Y" moves the pivot.
// A component's "style" names a set of fields in the pack's templates/_styles.json; fields given
// beside it win. An included template, with optional overrides of its root and "set" changes to
// components inside it (template_overrides.h):
//   {"template": "menuButton", "name": "btnStart", "active": false, "rect": ...,
//    "set": {"txt": {"Text": {"text": "Start"}}}}
// Objects with neither "rect" nor "transform" take the kind of their parent. The root's name
// defaults to the template's name; every other object names itself. Object references in fields
// are paths from the root of the template they are written in.
#include <string_view>

#include "platform/scene/component_registry.h"
#include "platform/scene/game_object.h"

namespace engine {

// The pack's named styles: {"name": {component fields...}, ...} in templates/_styles.json.
inline constexpr const char* kStylesTemplate = "_styles";
// How deep objects may nest, counted across includes. Screens need a dozen levels; the bound keeps a
// damaged or hostile pack from overflowing the stack of every walk over the tree.
inline constexpr int kMaxTemplateDepth = 256;

// Builds the template's tree under `parent` (top level when null) and returns its root. The tree is
// built inactive; object references are set once it is complete, then the root is activated if the
// template says so, so that each component's Awake sees the whole tree. Throws TemplateError naming
// the template, the object path and the problem; the partial tree is then destroyed.
GameObject* instantiateTemplate(std::string_view templateName, AssetResolver& assets, GameObject* parent = nullptr);

}  // namespace engine
