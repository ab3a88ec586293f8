#pragma once
// A card turning over, on the object "turnAnim" of a treasure entry: while shown it narrows the
// entry to its edge with the card back in front ("turnAnim/back"), then widens it again on its
// face, and hides itself at the end. The entry ignores clicks while it plays.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace modules::treasure {

class CardTurnAnim : public engine::Cloneable<CardTurnAnim> {
 public:
  static constexpr double kSeconds = 0.3;

  bool playing() const { return gameObject().activeInHierarchy(); }

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void setWidth(float share) const;
  double startedAt_ = 0;
};

}  // namespace modules::treasure
