#pragma once
// Plays keyframed clips on an object and the objects below it. Time advances with the game clock
// in Update, scaled by `speed`; each frame the current clip's tracks set their properties. With
// playAutomatically the default clip starts over on the first frame after each enabling.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/scene/game_object.h"

namespace engine {

class Animation : public Cloneable<Animation> {
 public:
  Animation() = default;
  // Copies the settings and shares the clips; the copy is not playing.
  Animation(const Animation& other);

  bool playAutomatically = true;
  std::string clip;  // name of the default clip
  float speed = 1;   // events fire only while playing forwards

  // Adds a clip, replacing one of the same name.
  void addClip(std::shared_ptr<const AnimationClip> clip);
  std::shared_ptr<const AnimationClip> getClip(std::string_view name) const;
  const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return clips_; }

  // Starts the clip from its beginning and sets its first pose at once. An unknown name is logged
  // and returns false.
  bool Play(std::string_view name);
  bool Play() { return Play(clip); }
  // Leaves every animated property where it is.
  void Stop();
  bool isPlaying() const { return playing_ != nullptr; }
  bool isPlaying(std::string_view name) const { return playing_ && playing_->name == name; }
  // Seconds since the current clip started, before wrapping; 0 when stopped.
  double time() const { return time_; }

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void bind();
  void sample();
  // Sends the events passed between two clip times; false when a handler stopped or restarted play.
  bool fireEvents(double from, double to);
  std::string where() const;

  std::vector<std::shared_ptr<const AnimationClip>> clips_;
  std::shared_ptr<const AnimationClip> playing_;
  std::vector<Ref<GameObject>> targets_;  // per track of the playing clip; empty when not found
  double time_ = 0;
  std::int64_t startFrame_ = -1;  // the frame Play ran in: time starts moving on the next one
  bool eventsAtStart_ = false;    // the first step after Play also sends events at time 0
  bool justEnabled_ = false;      // playAutomatically is looked at on the next frame
  std::uint64_t generation_ = 0;  // changes with every Play and Stop
};

}  // namespace engine
