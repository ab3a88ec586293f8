#pragma once
// A floating word (a damage number, a status word): each showing draws its own spread of offset and
// size, then it moves and scales along its curves for one unit of curve time and is destroyed.
#include "platform/anim/animation_curve.h"
#include "platform/math.h"
#include "platform/scene/component.h"

class WordTween : public engine::Cloneable<WordTween> {
 public:
  engine::AnimationCurve posX, posY, scale;
  engine::Vector2 randomPosX{1, 1};   // min, max factor of posX
  engine::Vector2 randomPosY{1, 1};   // min, max factor of posY
  engine::Vector2 randomScale{1, 1};  // min, max factor of scale
  float timeScale = 1;
  engine::Vector3 initPos;
  engine::Vector3 initScale{1, 1, 1};
  engine::Vector3 randomValues{1, 1, 1};  // the factors drawn for x, y and scale
  float startTime = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
};
