#pragma once
// A countdown shown as a shrinking fill (growing with `fillRevers`): fill = seconds / total. While
// it runs `showInCding` shows and `hideInCding` hides; stopping empties the fill, swaps them back,
// gives a charge back, reports the stop and turns the object off when `disableOnStop` is set or
// every charge is back.
#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/cooldown_charges.h"

namespace engine {

class UICdSprite : public Cloneable<UICdSprite> {
 public:
  Ref<Image> sprite;  // this object's image when not set
  float seconds = 0;
  float total = 1;
  bool isRun = false;
  std::function<void()> OnCdStart;
  std::function<void()> OnCdStop;
  CooldownCharges charges;
  Ref<GameObject> showInCding;
  Ref<GameObject> hideInCding;
  bool fillRevers = false;
  bool disableOnStop = false;

  UICdSprite() = default;
  // The callbacks belong to the screen that set them.
  UICdSprite(const UICdSprite& other);

  void init(int max) { charges.init(max); }
  void startCD(float duration, float totalSeconds, bool needMinus = true);
  bool isReady() const { return charges.ready(isRun); }

  void remapReferences(const CloneMap& copies) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void stop();
  static void setShown(const Ref<GameObject>& object, bool shown);
};

}  // namespace engine
