/*
 * Works out the frame from the game time since the clip began instead of counting updates, so a
 * slow frame skips pictures but does not slow the animation. Awake has to index the clips by name
 * before Start plays `autoPlay`, and a Play before Start just stores the name there. Play runs the
 * old clip's exit hooks, passes the name to the bound players and then enters the new clip. Update
 * shows the frame, goes on to the follow-up clip or stops.
 */
#include "uikit/movie_clip_player.h"

#include <cmath>

#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time.h"

namespace {

// A frame due at this very moment shows now, whatever rounding the clock's sums carry.
constexpr double kFrameTolerance = 1e-6;

// Sprites cut from one sheet at one place are the same picture.
bool samePicture(const engine::Sprite* a, const engine::Sprite* b) {
  if (!a || !b) return a == b;
  return a->pixels == b->pixels && a->rect == b->rect;
}

}  // namespace

// Copies the setup but no playback state: the copy has no current clip and `setUp_` is false, so
// its own Start begins with `autoPlay`.
MovieClipPlayer::MovieClipPlayer(const MovieClipPlayer& other)
    : Component(other),
      fps(other.fps),
      spritesAsset(other.spritesAsset),
      clips(other.clips),
      autoPlay(other.autoPlay),
      clipsMap(other.clipsMap),
      playBindingChildren(other.playBindingChildren) {}

void MovieClipPlayer::remapReferences(const engine::CloneMap& copies) {
  copies.remap(spritesAsset);
  for (auto& binding : playBindingChildren) copies.remap(binding);
  for (MovieClipVo& clip : clips) {
    copies.remap(clip.updateCallItem);
    copies.remap(clip.enterCallItem);
    copies.remap(clip.exitCallItem);
  }
}

void MovieClipPlayer::Awake() {
  if (clips.empty()) {
    MovieClipVo whole;
    whole.lab = "main";
    whole.frameLen = static_cast<int>(frames().size());
    clips.push_back(std::move(whole));
    autoPlay = "main";
  }
  clipsMap.clear();
  // Of two clips with the same name, the later one is found.
  for (std::size_t i = 0; i < clips.size(); ++i) clipsMap[clips[i].lab] = i;
}

void MovieClipPlayer::Start() {
  setUp_ = true;
  if (placedByAsset() && spritesAsset) transform().setLocalPosition(spritesAsset->offsetPos);
  if (!autoPlay.empty()) Play(autoPlay);
}

void MovieClipPlayer::Play(const std::string& name) {
  // Animations bound to each other in a ring play each name once.
  if (relaying_) return;
  isPlaying = true;
  clipStartTime = engine::Time::timeSinceLevelLoad();
  if (!setUp_) {
    autoPlay = name;
    return;
  }
  if (const MovieClipVo* running = currentClip()) {
    if (running->exitAction) running->exitAction();
    if (running->exitCallItem) running->exitCallItem->execute();
    // A clip restarted by its own name keeps `actInitPos`, so its mover sets off from the same
    // place again and not from where it had carried the object.
    if (name != running->lab) actInitPos = transform().position();
  } else {
    actInitPos = transform().position();
  }
  relaying_ = true;
  for (const auto& binding : playBindingChildren)
    if (binding) binding->Play(name);
  relaying_ = false;
  // Looked up after the relay, so bound players can play a name that this one lacks.
  const auto it = clipsMap.find(name);
  if (it == clipsMap.end()) {
    engine::Log::error("frame animation on '" + gameObject().pathFrom(nullptr) + "': no clip '" + name + "'");
    current_.reset();
    isPlaying = false;
    return;
  }
  current_ = it->second;
  const MovieClipVo& clip = clips[it->second];
  if (clip.enterAction) clip.enterAction();
  if (clip.enterCallItem) clip.enterCallItem->execute();
}

void MovieClipPlayer::Play(const std::string& name, double delay) {
  if (pendingPlay_.valid()) StopCoroutine(pendingPlay_);
  pendingPlay_ = StartCoroutine(playAfter(this, name, delay));
}

// Holds a Ref and its own copy of the name because the wait outlasts the call; the player may be
// gone by the time it ends.
engine::Routine MovieClipPlayer::playAfter(engine::Ref<MovieClipPlayer> self, std::string name, double delay) {
  co_await engine::WaitForSeconds{delay};
  if (MovieClipPlayer* player = self.get()) player->Play(name);
}

void MovieClipPlayer::Update() {
  const MovieClipVo* clip = currentClip();
  if (!isPlaying || !clip) return;
  engine::Time::requestFrame();
  double elapsed = engine::Time::timeSinceLevelLoad() - clipStartTime;
  // At 30 fps, 0.5 s gives frame 15, and 0.0999999999 s gives frame 3 where a plain floor would
  // give 2.
  int frame = static_cast<int>(std::floor(elapsed * fps + kFrameTolerance));
  if (frame >= clip->frameLen && !clip->loop && !clip->endToGoLab.empty()) {
    Play(clip->endToGoLab);
    clip = currentClip();
    // A follow-up of no length ends in the next frame, so that a ring of such clips cannot spin.
    if (!isPlaying || !clip || clip->frameLen <= 0) return;
    elapsed = 0;
    frame = 0;
  }
  if (frame >= clip->frameLen) {
    if (!clip->loop || clip->frameLen <= 0) {
      // The last frame stays, even when a long frame stepped over it.
      if (clip->frameLen > 0) show(clip->startFrame + clip->frameLen - 1);
      Stop();
      return;
    }
    // A loop of 10 frames shows its frame 3 when the count is at 23.
    frame %= clip->frameLen;
  }
  show(clip->startFrame + frame);
  if (CurveMove* mover = clip->updateCallItem.get()) {
    // `dt` takes the whole time since the clip began, not the step of this frame; `len` is the
    // clip's length in seconds, 0.5 for 15 frames at 30 fps.
    mover->dt = static_cast<float>(elapsed);
    mover->len = fps > 0 ? static_cast<float>(clip->frameLen) / static_cast<float>(fps) : 0;
    mover->initPos = actInitPos;
    mover->execute();
  }
}

// A frame outside the list counts as a null sprite. The picture is written only when it differs
// from the one shown.
void MovieClipPlayer::show(int frame) {
  const SpriteList& list = frames();
  std::shared_ptr<const engine::Sprite> wanted =
      frame >= 0 && static_cast<std::size_t>(frame) < list.size() ? list[frame] : nullptr;
  if (!samePicture(wanted.get(), shownSprite().get())) showSprite(std::move(wanted));
}
