#pragma once
// Reads an object's placement from a template: "rect" for interface objects, "transform" for world
// bodies. Fields left out keep the transform's current value, so an include can override a part.
//   rect: anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, offsetMin, offsetMax (applied in
//         this order), localScale, localRotation (degrees), z
//   transform: localPosition, localScale, localRotation (degrees)
// A rect may also be one line, "PRESET [X,Y] [WxH] [pivot X,Y]" (see template.h), which
// rectFieldsOf() turns into the fields above.
#include <span>
#include <string_view>

#include "platform/scene/component_registry.h"
#include "platform/scene/transform.h"

namespace engine {

void readRectPlacement(FieldReader& fields, RectTransform& rect);
// The anchor presets a one-line rect starts with; each puts the pivot where its anchors are.
struct AnchorPreset {
  std::string_view name;
  Vector2 anchorMin, anchorMax, pivot;
};
std::span<const AnchorPreset> anchorPresets();

// The fields of a one-line rect; throws std::invalid_argument saying what is wrong with it.
nlohmann::json rectFieldsOf(std::string_view line);
void readTransformPlacement(FieldReader& fields, Transform& transform);

}  // namespace engine
