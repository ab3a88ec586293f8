/*
 * Translates between the property names written in clip data and AnimatedProperty values, in both
 * directions, by scanning one shared table.
 */
#include "platform/anim/animation_clip.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// Each enumerator has one row here. A new one needs a row and a higher count; a count above the
// number of rows would leave a zeroed entry that maps the empty name to PositionX.
constexpr std::array<std::pair<AnimatedProperty, std::string_view>, 17> kNames{{
    {AnimatedProperty::PositionX, "localPosition.x"},
    {AnimatedProperty::PositionY, "localPosition.y"},
    {AnimatedProperty::PositionZ, "localPosition.z"},
    {AnimatedProperty::ScaleX, "localScale.x"},
    {AnimatedProperty::ScaleY, "localScale.y"},
    {AnimatedProperty::ScaleZ, "localScale.z"},
    {AnimatedProperty::Rotation, "localRotation"},
    {AnimatedProperty::AnchoredX, "anchoredPosition.x"},
    {AnimatedProperty::AnchoredY, "anchoredPosition.y"},
    {AnimatedProperty::SizeDeltaX, "sizeDelta.x"},
    {AnimatedProperty::SizeDeltaY, "sizeDelta.y"},
    {AnimatedProperty::Active, "active"},
    {AnimatedProperty::GraphicRed, "color.r"},
    {AnimatedProperty::GraphicGreen, "color.g"},
    {AnimatedProperty::GraphicBlue, "color.b"},
    {AnimatedProperty::GraphicAlpha, "color.a"},
    {AnimatedProperty::GroupAlpha, "canvasGroup.alpha"},
}};

}  // namespace

// The match is exact, including case: "localposition.x" gives nullopt.
std::optional<AnimatedProperty> animatedPropertyFromName(std::string_view name) {
  for (const auto& [property, text] : kNames)
    if (text == name) return property;
  return std::nullopt;
}

std::string_view animatedPropertyName(AnimatedProperty property) {
  for (const auto& [p, text] : kNames)
    if (p == property) return text;
  // Reached only for a value that has no row in the table.
  return {};
}

}  // namespace engine
