#include "uikit/ui_sound.h"

#include "platform/app.h"
#include "platform/scene/game_object.h"
#include "platform/time.h"
#include "uikit/bg_sound_manager.h"
#include "uikit/effect_sound.h"

std::shared_ptr<const engine::AudioClip> UISound::clip() {
  return audio.get([this] { return "UISound on '" + gameObject().pathFrom(nullptr) + "'"; });
}

void UISound::playEffect() { EffectSound::playSound(clip()); }

void UISound::OnPointerDown(const engine::PointerEventData&) {
  if (eventType == EventType::ON_CLICK) playEffect();
}

void UISound::OnPointerEnter(const engine::PointerEventData&) {
  if (eventType == EventType::ON_POINT_ENTER) playEffect();
}

void UISound::OnEnable() {
  lastEnabledTime = static_cast<float>(engine::Time::time());
  if (eventType != EventType::ON_ENABLE) return;
  if (!bgSound) {
    playEffect();
    return;
  }
  // Without its own clip the object plays no music (rather than the default one).
  auto music = clip();
  if (!music) return;
  if (isDefault)
    BgSoundManager::setDefaultClip(std::move(music));
  else
    BgSoundManager::playSound(std::move(music));
}

void UISound::OnDisable() {
  // When the app shuts down, the closing scene disables every object: that is no hiding by the
  // player, and the clock is gone.
  if (!engine::App::running()) return;
  if (static_cast<float>(engine::Time::time()) - lastEnabledTime <= kMinShownSeconds) return;
  if (eventType == EventType::ON_DISABLE)
    playEffect();
  else if (eventType == EventType::ON_ENABLE && bgSound && !isDefault)
    BgSoundManager::playSound(std::shared_ptr<const engine::AudioClip>{});
}
