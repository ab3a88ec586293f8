#pragma once
// A line of the story scene's talk: a line longer than its layout element's preferred width wraps
// at that width; a shorter one stays on one line and its plate (the text's parent) shrinks to it
// and moves by half the difference, toward its speaker's side (to the right with sizeAlignRight),
// so short lines hug their speaker. The words keep their place inside the plate, which carries
// the shift alone: moving both would shift the words twice.
#include "platform/scene/component.h"

namespace modules::adventure {

class TalkInfoAutoSize : public engine::Cloneable<TalkInfoAutoSize> {
 public:
  bool sizeAlignRight = false;

  // Wraps or not, and sizes and places the plate; done every frame after the updates too.
  void fit();

 protected:
  void Awake() override;
  void LateUpdate() override { fit(); }

 private:
  float textX0_ = 0;
  float parentX0_ = 0;
  float padding_ = 0;  // the plate's width beyond the text's
};

}  // namespace modules::adventure
