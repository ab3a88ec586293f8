#pragma once
// Shakes the camera with its keyframed shake clips. PlayShake(n), for n above 0, draws a random
// number 0..1 and with it picks one of the clips of shake n: the Animation's clips named "shake<n>"
// or "shake<n>_<anything>", in the order the Animation holds them.
#include <string>
#include <string_view>

#include "platform/anim/animation.h"
#include "platform/scene/game_object.h"

class CameraAnim : public engine::Cloneable<CameraAnim> {
 public:
  engine::Ref<engine::Animation> animator;  // the object's own Animation when not set

  static bool isShakeClip(std::string_view clipName, int shakeID);

  // Does nothing for a shakeID of 0 or less; a shake without clips is logged.
  void PlayShake(int shakeID);

  void remapReferences(const engine::CloneMap& copies) override { copies.remap(animator); }

 protected:
  void Awake() override;
};
