#pragma once
// What MovieClip (on an interface image) and MovieClip2 (on a scene sprite) share: named clips over a
// sprite list played at `fps`, by game time since the scene was loaded. Without clips the whole
// list is one clip "main" that plays once on start. A clip that is not looping stops on its last
// frame or goes on to its `endToGoLab`.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/render/sprite.h"
#include "platform/routine.h"
#include "platform/scene/component.h"
#include "uikit/movie_clip_asset.h"
#include "uikit/movie_clip_vo.h"

class MovieClipPlayer : public engine::Component {
 public:
  using SpriteList = std::vector<std::shared_ptr<const engine::Sprite>>;

  int fps = 30;
  engine::Ref<MovieClipAsset> spritesAsset;
  std::vector<MovieClipVo> clips;
  std::string autoPlay;
  std::map<std::string, std::size_t, std::less<>> clipsMap;  // name -> position in clips
  std::vector<engine::Ref<MovieClipPlayer>> playBindingChildren;
  bool isPlaying = false;
  double clipStartTime = 0;
  engine::Vector3 actInitPos;

  // Switches to the named clip now; before the first frame it only becomes the clip to start with.
  void Play(const std::string& name);
  // Cancels the delayed plays still waiting and plays the clip `delay` seconds from now.
  void Play(const std::string& name, double delay);
  void Stop() { isPlaying = false; }
  const MovieClipVo* currentClip() const { return current_ ? &clips[*current_] : nullptr; }

  void remapReferences(const engine::CloneMap& copies) override;

 protected:
  MovieClipPlayer() = default;
  MovieClipPlayer(const MovieClipPlayer& other);

  // The sprites the frames index.
  virtual const SpriteList& frames() const = 0;
  virtual std::shared_ptr<const engine::Sprite> shownSprite() const = 0;
  virtual void showSprite(std::shared_ptr<const engine::Sprite> sprite) = 0;
  // Whether the animation stands where its sprite asset says.
  virtual bool placedByAsset() const = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static engine::Routine playAfter(engine::Ref<MovieClipPlayer> self, std::string name, double delay);
  void show(int frame);

  std::optional<std::size_t> current_;
  bool setUp_ = false;
  bool relaying_ = false;
  engine::Routine pendingPlay_;
};
