#pragma once
// Reads an object's placement from a template: "rect" for interface objects, "transform" for world
// bodies. Fields left out keep the transform's current value, so an include can override a part.
//   rect: anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, offsetMin, offsetMax (applied in
//         this order), localScale, localRotation (degrees), z
//   transform: localPosition, localScale, localRotation (degrees)
#include "platform/scene/component_registry.h"
#include "platform/scene/transform.h"

namespace engine {

void readRectPlacement(FieldReader& fields, RectTransform& rect);
void readTransformPlacement(FieldReader& fields, Transform& transform);

}  // namespace engine
