#pragma once
// Shows objects a while after the start (or after every enabling, when not `onlyOnStart`): the
// `delayActives` hide at once and show after `time` seconds, when the `delayDisActives` hide.
#include <vector>

#include "platform/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace engine {

class DelayActive : public Cloneable<DelayActive> {
 public:
  std::vector<Ref<GameObject>> delayActives;
  std::vector<Ref<GameObject>> delayDisActives;
  float time = 2;
  bool onlyOnStart = true;

  void remapReferences(const CloneMap& copies) override;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void begin();
  static Routine showLater(Ref<DelayActive> self);
};

// Destroys its object `time` seconds after the start.
class DelayDestory : public Cloneable<DelayDestory> {
 public:
  float time = 2;

 protected:
  void Start() override { Destroy(&gameObject(), time); }
};

}  // namespace engine
