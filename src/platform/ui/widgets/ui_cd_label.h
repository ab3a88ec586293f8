#pragma once
// A countdown shown as whole seconds in a text. Started, it counts down by game time and, at 0,
// empties the text (hiding it when `hideLabWendEnd`), gives a charge back and reports the stop.
#include <functional>

#include "platform/scene/component.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/cooldown_charges.h"

namespace engine {

class UICdLabel : public Cloneable<UICdLabel> {
 public:
  Ref<Text> lab;  // this object's text when not set
  float seconds = 0;
  std::function<void()> OnCdLabelStart;
  std::function<void()> OnCdLabelStop;
  bool hideLabWendEnd = true;
  bool isRun = false;
  CooldownCharges charges;

  UICdLabel() = default;
  // The callbacks belong to the screen that set them.
  UICdLabel(const UICdLabel& other);

  void init(int max) { charges.init(max); }
  void startCD(float duration, bool needMinus = true);
  bool isReady() const { return charges.ready(isRun); }

  void remapReferences(const CloneMap& copies) override { copies.remap(lab); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void stop();
  void showLabel(bool shown);
  int shownSeconds_ = 0;
};

}  // namespace engine
