/*
 * Awake settles which Animation to use, and PlayShake filters its clips through isShakeClip before
 * starting one. Without an Animation or a matching clip it logs an error and starts nothing.
 */
#include "uikit/camera_anim.h"

#include <algorithm>
#include <vector>

#include "platform/log.h"
#include "platform/random.h"

void CameraAnim::Awake() {
  if (!animator) animator = GetComponent<engine::Animation>();
}

bool CameraAnim::isShakeClip(std::string_view clipName, int shakeID) {
  const std::string base = "shake" + std::to_string(shakeID);
  // The underscore keeps shake 1 from taking "shake12", while "shake1" and "shake1_b" both match.
  return clipName == base || (clipName.size() > base.size() && clipName.starts_with(base + "_"));
}

void CameraAnim::PlayShake(int shakeID) {
  if (shakeID <= 0) return;
  const float random = engine::Random::value();
  const std::string where = "CameraAnim on '" + gameObject().pathFrom(nullptr) + "'";
  engine::Animation* animation = animator.get();
  if (!animation) {
    engine::Log::error(where + ": no Animation to shake with");
    return;
  }
  std::vector<std::string> shakes;
  for (const auto& clip : animation->clips())
    if (isShakeClip(clip->name, shakeID)) shakes.push_back(clip->name);
  if (shakes.empty()) {
    engine::Log::error(where + ": no clip for shake " + std::to_string(shakeID));
    return;
  }
  // Truncation gives each clip an equal share: with 3 clips a draw of 0.5 gives 1.5, so index 1. A
  // draw of exactly 1 would give 3, one past the end, and min holds it at 2.
  const auto pick = std::min(static_cast<std::size_t>(random * static_cast<float>(shakes.size())), shakes.size() - 1);
  animation->Play(shakes[pick]);
}
