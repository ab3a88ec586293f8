#pragma once
// A frame animation that draws into one kind of picture component (an interface image or a scene
// sprite): its own unless `spriteRenderer` names another.
#include <memory>

#include "platform/scene/game_object.h"
#include "uikit/movie_clip_player.h"

template <class Picture>
class MovieClipOn : public MovieClipPlayer {
 public:
  engine::Ref<Picture> spriteRenderer;

  void remapReferences(const engine::CloneMap& copies) override {
    MovieClipPlayer::remapReferences(copies);
    copies.remap(spriteRenderer);
  }

 protected:
  MovieClipOn() = default;
  MovieClipOn(const MovieClipOn&) = default;

  void Awake() override {
    if (!spriteRenderer) spriteRenderer = this->template GetComponent<Picture>();
    MovieClipPlayer::Awake();
  }
  std::shared_ptr<const engine::Sprite> shownSprite() const override {
    return spriteRenderer ? spriteRenderer->sprite : nullptr;
  }
  void showSprite(std::shared_ptr<const engine::Sprite> sprite) override {
    if (spriteRenderer) spriteRenderer->sprite = std::move(sprite);
  }
};
