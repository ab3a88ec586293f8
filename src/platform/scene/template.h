#pragma once
// Templates: JSON trees of objects that screens instantiate. One object:
//   {"name": "title", "active": true,
//    "rect": {"anchorMin": [0, 1], "sizeDelta": [200, 40], ...}    (an interface object) or
//    "transform": {"localPosition": [0, 1, 0], ...}                (a world body),
//    "components": [{"type": "Image", "sprite": "frame", ...}, ...],
//    "children": [ ... ]}
// or an included template, with optional overrides of its root:
//   {"template": "cardSlot", "name": "slot1", "active": false, "rect": {...} | "transform": {...}}
// Objects with neither "rect" nor "transform" take the kind of their parent. The root's name
// defaults to the template's name; every other object names itself.
#include <string_view>

#include "platform/scene/component_registry.h"
#include "platform/scene/game_object.h"

namespace engine {

// Builds the template's tree under `parent` (top level when null) and returns its root. The tree is
// built inactive; object references are set once it is complete, then the root is activated if the
// template says so, so that each component's Awake sees the whole tree. Throws TemplateError naming
// the template, the object path and the problem; the partial tree is then destroyed.
GameObject* instantiateTemplate(std::string_view templateName, AssetResolver& assets, GameObject* parent = nullptr);

}  // namespace engine
