#pragma once
// A sound a template attaches to an interface event of its object: a click (pointer down), the
// pointer entering, or the object being shown or hidden. A music clip shown with the object either
// becomes the default music or plays until the object is hidden again, then hands back to the
// default music; hiding within 0.1 s of showing is not counted.
#include "platform/input/pointer_handlers.h"
#include "platform/scene/component.h"
#include "uikit/sound_clip.h"

class UISound : public engine::Cloneable<UISound>,
                public engine::IPointerDownHandler,
                public engine::IPointerEnterHandler {
 public:
  enum class EventType { ON_CLICK = 0, ON_ENABLE = 1, ON_DISABLE = 2, ON_POINT_ENTER = 3 };

  // Hiding sooner than this after showing does nothing.
  static constexpr float kMinShownSeconds = 0.1f;

  SoundClip audio;
  EventType eventType = EventType::ON_CLICK;
  bool bgSound = false;    // the clip is music
  bool isDefault = false;  // the music becomes the default music
  float lastEnabledTime = 0;

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerEnter(const engine::PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void playEffect();
  std::shared_ptr<const engine::AudioClip> clip();
};
