#pragma once
// Turns a control off by covering it: the mask object shows exactly while the value is false.
// The mask is hidden when the widget is created.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace engine {

class UIEnable : public Cloneable<UIEnable> {
 public:
  Ref<GameObject> maskItem;

  bool Value() const { return value_; }
  // The same value again changes nothing.
  void setValue(bool value);
  // For templates: the value to start with, before the widget is created.
  void setInitialValue(bool value) { value_ = value; }

  void remapReferences(const CloneMap& copies) override { copies.remap(maskItem); }

 protected:
  void Awake() override;

 private:
  bool value_ = true;
};

}  // namespace engine
