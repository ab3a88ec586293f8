#pragma once
// Animation clips as templates write them:
//   {"name": "show", "length": 0.5, "wrapMode": "Once" | "ClampForever" | "Loop" | "PingPong",
//    "tracks": [{"path": "icon", "property": "localScale.x",
//                "keys": [[time, value, inTangent, outTangent], ...]}],
//    "events": [{"time": 0.25, "message": "OnLanded"}]}
// A tangent may be "inf" or "-inf" for a step. Only "name" is required.
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/anim/animation_clip.h"

namespace engine {

// Throws std::invalid_argument naming the clip and the part that is wrong.
std::shared_ptr<const AnimationClip> animationClipFromJson(const nlohmann::json& json);

}  // namespace engine
