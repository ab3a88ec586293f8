/*
 * Turns the JSON form of a clip into a shared, immutable AnimationClip and refuses bad input with
 * std::invalid_argument. animationClipFromJson reads the name first, then hands each track and
 * event to its read function together with a ClipReader that carries the path to that part. Each
 * level down extends the path, so a message reads: clip 'walk': track 2: key 0: time must be a
 * number. The clip is returned only after everything was read, so a caller gets a full clip or an
 * exception.
 */
#include "platform/anim/animation_clip_json.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

using Json = nlohmann::json;

// Collects the context of the part being read so errors say where they are.
class ClipReader {
 public:
  explicit ClipReader(std::string where) : where_(std::move(where)) {}

  [[noreturn]] void fail(const std::string& problem) const { throw std::invalid_argument(where_ + ": " + problem); }
  ClipReader at(const std::string& part) const { return ClipReader(where_ + ": " + part); }

  // Refuses misspelled optional fields, which would otherwise quietly fall back to their defaults.
  // It also makes sure the value is an object before the read functions look up fields in it.
  void onlyFields(const Json& object, std::initializer_list<const char*> allowed) const {
    if (!object.is_object()) fail("expected an object");
    for (const auto& item : object.items()) {
      const std::string& key = item.key();
      if (std::none_of(allowed.begin(), allowed.end(), [&key](const char* a) { return key == a; }))
        fail("unknown field '" + key + "'");
    }
  }

  float number(const Json& value, const std::string& what) const {
    if (!value.is_number()) fail(what + " must be a number");
    return value.get<float>();
  }

  float tangent(const Json& value, const std::string& what) const {
    // JSON has no literal for infinity, so it is written as a string. Comparing a number with a
    // string just gives false, so numbers go on to the check below.
    if (value == "inf") return std::numeric_limits<float>::infinity();
    if (value == "-inf") return -std::numeric_limits<float>::infinity();
    if (!value.is_number()) fail(what + " must be a number, \"inf\" or \"-inf\"");
    return value.get<float>();
  }

  std::string text(const Json& value, const std::string& what) const {
    if (!value.is_string()) fail(what + " must be a string");
    return value.get<std::string>();
  }

  // Returns a reference into the caller's document, valid only as long as that document lives.
  const Json& array(const Json& value, const std::string& what) const {
    if (!value.is_array()) fail(what + " must be an array");
    return value;
  }

 private:
  std::string where_;
};

WrapMode readWrapMode(const ClipReader& r, const Json& value) {
  const std::string name = r.text(value, "wrapMode");
  if (name == "Once") return WrapMode::Once;
  if (name == "ClampForever") return WrapMode::ClampForever;
  if (name == "Loop") return WrapMode::Loop;
  if (name == "PingPong") return WrapMode::PingPong;
  // fail is [[noreturn]], so no return has to follow it.
  r.fail("unknown wrapMode '" + name + "'");
}

Keyframe readKey(const ClipReader& r, const Json& key) {
  if (!key.is_array() || key.size() != 4) r.fail("expected [time, value, inTangent, outTangent]");
  return {r.number(key[0], "time"), r.number(key[1], "value"), r.tangent(key[2], "inTangent"),
          r.tangent(key[3], "outTangent")};
}

AnimationTrack readTrack(const ClipReader& r, const Json& json) {
  r.onlyFields(json, {"path", "property", "keys"});
  AnimationTrack track;
  // contains comes first because operator[] on a const Json must not be given a missing key.
  // Without a path the track drives the animated object itself.
  if (json.contains("path")) track.path = r.text(json["path"], "path");
  if (!json.contains("property")) r.fail("missing 'property'");
  const std::string property = r.text(json["property"], "property");
  const auto parsed = animatedPropertyFromName(property);
  if (!parsed) r.fail("unknown property '" + property + "'");
  track.property = *parsed;
  std::vector<Keyframe> keys;
  if (json.contains("keys")) {
    const Json& list = r.array(json["keys"], "keys");
    for (std::size_t i = 0; i < list.size(); ++i) keys.push_back(readKey(r.at("key " + std::to_string(i)), list[i]));
  }
  track.curve = AnimationCurve(std::move(keys));
  return track;
}

AnimationEvent readEvent(const ClipReader& r, const Json& json) {
  r.onlyFields(json, {"time", "message"});
  if (!json.contains("message")) r.fail("missing 'message'");
  // An event without a time is due at 0, while the message has no default.
  return {json.contains("time") ? r.number(json["time"], "time") : 0.0f, r.text(json["message"], "message")};
}

}  // namespace

std::shared_ptr<const AnimationClip> animationClipFromJson(const Json& json) {
  if (!json.is_object() || !json.contains("name") || !json["name"].is_string())
    throw std::invalid_argument("animation clip: expected an object with a string 'name'");
  auto clip = std::make_shared<AnimationClip>();
  clip->name = json["name"].get<std::string>();
  const ClipReader r("clip '" + clip->name + "'");
  r.onlyFields(json, {"name", "length", "wrapMode", "tracks", "events"});
  // A clip without a length keeps 0, and one without a wrapMode keeps Once.
  if (json.contains("length")) clip->length = r.number(json["length"], "length");
  if (clip->length < 0) r.fail("length must not be negative");
  if (json.contains("wrapMode")) clip->wrapMode = readWrapMode(r, json["wrapMode"]);
  if (json.contains("tracks")) {
    const Json& tracks = r.array(json["tracks"], "tracks");
    for (std::size_t i = 0; i < tracks.size(); ++i)
      clip->tracks.push_back(readTrack(r.at("track " + std::to_string(i)), tracks[i]));
  }
  if (json.contains("events")) {
    const Json& events = r.array(json["events"], "events");
    for (std::size_t i = 0; i < events.size(); ++i)
      clip->events.push_back(readEvent(r.at("event " + std::to_string(i)), events[i]));
    // Playback relies on time order, and the stable sort keeps events of equal time as written:
    // times 1, 0.5, 1 become 0.5 and then the two at 1 in their listed order.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  return clip;
}

}  // namespace engine
