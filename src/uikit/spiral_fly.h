#pragma once
// Flies an object (a card, a spark) to a target on a curved path: it sets off away from the target,
// bends toward it ever harder, shrinks on the way and is destroyed when the flight time is over.
// It draws above the interface ("UI_UP", order 999) and may carry an effect from "battle.abd".
#include <string>

#include "platform/math.h"
#include "platform/scene/component.h"

class SpiralFly : public engine::Cloneable<SpiralFly> {
 public:
  static constexpr const char* kEffectPack = "battle.abd";
  static constexpr const char* kSortingLayer = "UI_UP";
  static constexpr int kSortingOrder = 999;
  // The start direction points at least this much away from the target (dot product).
  static constexpr float kAwayFromTarget = -0.7f;

  float time = 0;  // duration, seconds
  float runningTime = 0;
  float curverPow = 0;  // how late the path bends toward the target
  engine::Vector3 pos;
  engine::Vector3 toPos;
  engine::Vector3 initV;  // unit start direction
  engine::Vector3 initS;  // start scale
  float vScale = 0;       // speed

  // Flies for 1 s with an exponent drawn uniformly from 0.2 .. 0.5 (from the flights' own generator).
  void StartFly(engine::Vector3 start, engine::Vector3 to, const std::string& effectName);
  // A duration of 0 or less lands on the target at once.
  void StartFly(engine::Vector3 start, engine::Vector3 to, const std::string& effectName, float duration,
                float exponent);

 protected:
  void Update() override;

 private:
  void drawOnTop();
  void addEffect(const std::string& effectName);
  engine::Vector3 awayDirection(engine::Vector3 toTarget) const;

  bool flying_ = false;
};
