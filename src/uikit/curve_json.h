#pragma once
// Curves as templates write them: {"keys": [[time, value, inTangent, outTangent], ...],
// "preWrapMode": "Once" | "ClampForever" | "Loop" | "PingPong", "postWrapMode": ...}; a bare array
// of keys is the same with both wrap modes clamping. A tangent may be "inf" or "-inf" for a step.
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/anim/animation_curve.h"
#include "platform/scene/component_registry.h"

// Throws std::invalid_argument saying which part is wrong.
engine::AnimationCurve animationCurveFromJson(const nlohmann::json& json);

// Reads a curve field of a component; leaves `out` as it is when the field is absent.
void readCurve(engine::FieldReader& reader, std::string_view field, engine::AnimationCurve& out);
