/*
 * Drives object properties from keyframed clips, one step per Update. Play finds the clip by name,
 * resolves a target object for each track and writes the first pose; from the next frame on,
 * Update moves the clip time, samples the tracks, sends the events that were passed and stops a
 * finished Once clip. Sampling can switch this object off and event handlers can call Play or
 * Stop, so playback may change in the middle of a step. Play and Stop therefore raise a generation
 * counter, and a step that finds a different number gives up at once.
 */
#include "platform/anim/animation.h"

#include <cmath>

#include "platform/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/renderable.h"

namespace engine {

namespace {

// Clip time adds up frame steps, so a time reached "exactly" may fall a hair short; every
// comparison against a key moment allows this much.
constexpr double kTimeEpsilon = 1e-9;

// What a property needs on its object besides the transform; null when nothing.
const char* requirement(AnimatedProperty p, const GameObject& o) {
  // bind asks this once per track, so a missing component is reported when a clip starts and not
  // on every frame.
  switch (p) {
    case AnimatedProperty::AnchoredX:
    case AnimatedProperty::AnchoredY:
    case AnimatedProperty::SizeDeltaX:
    case AnimatedProperty::SizeDeltaY:
      return o.rectTransform() ? nullptr : "no RectTransform";
    case AnimatedProperty::GraphicRed:
    case AnimatedProperty::GraphicGreen:
    case AnimatedProperty::GraphicBlue:
    case AnimatedProperty::GraphicAlpha:
      return o.GetComponent<Graphic>() || o.GetComponent<SpriteRenderer>() ? nullptr : "no Graphic";
    case AnimatedProperty::GroupAlpha:
      return o.GetComponent<CanvasGroup>() ? nullptr : "no CanvasGroup";
    default:
      return nullptr;
  }
}

// Interface graphics and world sprites alike, so that effects fade and tint.
void setColorChannel(GameObject& o, float Color::*channel, float v) {
  if (auto* g = o.GetComponent<Graphic>()) g->color.*channel = v;
  if (auto* s = o.GetComponent<SpriteRenderer>()) s->color.*channel = v;
}

void apply(AnimatedProperty p, GameObject& o, float v) {
  Transform& t = o.transform();
  RectTransform* rt = o.rectTransform();
  // Writes one axis and keeps the other two, so separate x, y and z tracks can share one object.
  auto setPosition = [&t](float Vector3::*axis, float v) {
    Vector3 p = t.localPosition();
    p.*axis = v;
    t.setLocalPosition(p);
  };
  auto setScale = [&t](float Vector3::*axis, float v) {
    Vector3 s = t.localScale();
    s.*axis = v;
    t.setLocalScale(s);
  };
  switch (p) {
    case AnimatedProperty::PositionX:
      return setPosition(&Vector3::x, v);
    case AnimatedProperty::PositionY:
      return setPosition(&Vector3::y, v);
    case AnimatedProperty::PositionZ:
      return setPosition(&Vector3::z, v);
    case AnimatedProperty::ScaleX:
      return setScale(&Vector3::x, v);
    case AnimatedProperty::ScaleY:
      return setScale(&Vector3::y, v);
    case AnimatedProperty::ScaleZ:
      return setScale(&Vector3::z, v);
    case AnimatedProperty::Rotation:
      return t.setLocalRotation(v);
    case AnimatedProperty::AnchoredX:
      if (rt) rt->anchoredPosition.x = v;
      return;
    case AnimatedProperty::AnchoredY:
      if (rt) rt->anchoredPosition.y = v;
      return;
    case AnimatedProperty::SizeDeltaX:
      if (rt) rt->sizeDelta.x = v;
      return;
    case AnimatedProperty::SizeDeltaY:
      if (rt) rt->sizeDelta.y = v;
      return;
    case AnimatedProperty::Active:
      return o.SetActive(v >= 0.5f);
    case AnimatedProperty::GraphicRed:
      return setColorChannel(o, &Color::r, v);
    case AnimatedProperty::GraphicGreen:
      return setColorChannel(o, &Color::g, v);
    case AnimatedProperty::GraphicBlue:
      return setColorChannel(o, &Color::b, v);
    case AnimatedProperty::GraphicAlpha:
      return setColorChannel(o, &Color::a, v);
    case AnimatedProperty::GroupAlpha:
      if (auto* g = o.GetComponent<CanvasGroup>()) g->alpha = v;
      return;
  }
}

}  // namespace

Animation::Animation(const Animation& other)
    : Cloneable(other),
      playAutomatically(other.playAutomatically),
      clip(other.clip),
      speed(other.speed),
      clips_(other.clips_) {}

void Animation::addClip(std::shared_ptr<const AnimationClip> added) {
  for (auto& c : clips_)
    if (c->name == added->name) {
      // A clip being played is held by playing_, so its replacement is used from the next Play on.
      c = std::move(added);
      return;
    }
  clips_.push_back(std::move(added));
}

std::shared_ptr<const AnimationClip> Animation::getClip(std::string_view name) const {
  for (const auto& c : clips_)
    if (c->name == name) return c;
  return nullptr;
}

std::string Animation::where() const { return "Animation on '" + gameObject().pathFrom(nullptr) + "'"; }

bool Animation::Play(std::string_view name) {
  // An explicit Play before the first Update cancels the automatic start, which would otherwise
  // replace this clip with the default one. An unknown name cancels it too, but leaves a clip that
  // is already running untouched.
  justEnabled_ = false;
  auto found = getClip(name);
  if (!found) {
    Log::error(where() + ": no clip named '" + std::string(name) + "'");
    return false;
  }
  ++generation_;
  playing_ = std::move(found);
  time_ = 0;
  startFrame_ = Time::frameCount();
  eventsAtStart_ = true;
  bind();
  sample();
  return true;
}

void Animation::Stop() {
  justEnabled_ = false;
  ++generation_;
  playing_.reset();
  targets_.clear();
  time_ = 0;
}

void Animation::bind() {
  targets_.clear();
  for (const auto& track : playing_->tracks) {
    GameObject* target = track.path.empty() ? &gameObject() : gameObject().Find(track.path);
    const char* missing = target ? requirement(track.property, *target) : "no such object";
    if (missing) {
      Log::error(where() + ": clip '" + playing_->name + "' track '" + track.path + "' (" +
                 std::string(animatedPropertyName(track.property)) + "): " + missing);
      target = nullptr;
    }
    // A null entry is kept as well, because sample pairs targets_[i] with tracks[i].
    targets_.emplace_back(target);
  }
}

void Animation::sample() {
  // Keeps the clip alive through the loop: a Stop caused by an Active track resets playing_ and
  // empties targets_, which is why the generation is compared after each apply.
  const auto clipNow = playing_;
  const auto generation = generation_;
  const float at = wrapTime(clipNow->wrapMode, static_cast<float>(time_), clipNow->length);
  for (std::size_t i = 0; i < clipNow->tracks.size(); ++i) {
    const AnimationTrack& track = clipNow->tracks[i];
    if (GameObject* target = targets_[i].get()) apply(track.property, *target, track.curve.evaluate(at));
    if (generation != generation_) return;  // an "active" track switched this component off
  }
}

bool Animation::fireEvents(double from, double to) {
  const AnimationClip& c = *playing_;
  if (c.events.empty() || to < from) return true;
  const auto generation = generation_;
  const bool includeFrom = eventsAtStart_;
  eventsAtStart_ = false;
  // Steps cover (from, to] shifted by the epsilon, so consecutive steps never both send one moment.
  auto passed = [&](double at) {
    // With steps 0 to 0.5 and 0.5 to 1, an event at 0.5 goes out in the first and is no longer
    // after `from` in the second. An event at 0 is not after `from` in the first step either and
    // gets through by includeFrom.
    return (at > from + kTimeEpsilon || (includeFrom && at >= from - kTimeEpsilon)) && at <= to + kTimeEpsilon;
  };
  auto send = [&](const AnimationEvent& e) {
    gameObject().SendMessage(e.message);
    // A handler may stop, restart or destroy this component; false ends the sending and tells
    // Update to leave playback alone.
    return generation == generation_ && !isDestroyed();
  };
  const bool repeats = (c.wrapMode == WrapMode::Loop || c.wrapMode == WrapMode::PingPong) && c.length > 0;
  if (!repeats) {
    for (const auto& e : c.events)
      if (passed(e.time) && !send(e)) return false;
    return true;
  }
  // Unwrapped time: pass k covers [k * length, (k + 1) * length]; PingPong runs odd passes backwards
  // and turns on the moment the previous pass ended, which was sent already.
  const bool pingPong = c.wrapMode == WrapMode::PingPong;
  const double length = c.length;
  // Starts at the pass `from` lies in, and one long step can cover several. In a PingPong clip of
  // length 1, an event at 0.25 is due at 0.25, then at 1 + 0.75 = 1.75 on the way back, then at
  // 2.25.
  for (auto pass = static_cast<std::int64_t>(std::floor(from / length)); pass * length <= to + kTimeEpsilon; ++pass) {
    const bool backwards = pingPong && pass % 2 != 0;
    for (std::size_t n = 0; n < c.events.size(); ++n) {
      const AnimationEvent& e = backwards ? c.events[c.events.size() - 1 - n] : c.events[n];
      const double offset = backwards ? length - e.time : e.time;
      // With length 1, an event at 1 is due at 1 in pass 0 and again at 1 + 0 in pass 1; this
      // drops the second.
      if (pingPong && pass > 0 && offset <= 0) continue;
      if (passed(pass * length + offset) && !send(e)) return false;
    }
  }
  return true;
}

void Animation::OnEnable() { justEnabled_ = true; }

void Animation::OnDisable() { Stop(); }

void Animation::Update() {
  if (justEnabled_ && playAutomatically && !clip.empty()) Play(clip);
  justEnabled_ = false;
  if (!playing_) return;
  Time::requestFrame();
  if (startFrame_ == Time::frameCount()) return;
  const double from = time_;
  time_ += Time::deltaTime() * speed;
  const auto generation = generation_;
  // The pose is set before events go out, so handlers find the object as it stands at the new
  // time.
  sample();
  if (generation != generation_ || !fireEvents(from, time_)) return;
  // Other wrap modes run until Stop. A time below 0 is the end for a negative speed.
  const bool finished = playing_->wrapMode == WrapMode::Once && (time_ + kTimeEpsilon >= playing_->length || time_ < 0);
  if (finished) Stop();
}

}  // namespace engine
