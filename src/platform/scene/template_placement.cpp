/*
 * Turns placement fields into settings of a live transform, and a one-line rect into those same
 * fields. The two steps happen at different times: rectFieldsOf() works on text alone while a
 * template is being prepared, and the read functions run on each object as the tree is built. The
 * read functions may run more than once on one object, first with the template's own placement and
 * then with that of an include, so each run starts from the values the transform has by then.
 */
#include "platform/scene/template_placement.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

namespace {

// The pivot sits where the anchors do, so that the position is the offset from that corner or edge.
constexpr std::array<AnchorPreset, 16> kAnchorPresets = {{
    {"top-left", {0, 1}, {0, 1}, {0, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}, {0, 0}},
    {"bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    // Stretched along one edge or across the middle: rows first, then columns.
    {"stretch-top", {0, 1}, {1, 1}, {0.5f, 1}},
    {"stretch-middle", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    {"stretch-bottom", {0, 0}, {1, 0}, {0.5f, 0}},
    {"stretch-left", {0, 0}, {0, 1}, {0, 0.5f}},
    {"stretch-center", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},
    {"stretch-right", {1, 0}, {1, 1}, {1, 0.5f}},
}};

// The reference points into the constant table, so it stays valid. An unknown name fails with the
// full list of presets.
const AnchorPreset& presetNamed(std::string_view name) {
  for (const AnchorPreset& preset : kAnchorPresets)
    if (preset.name == name) return preset;
  std::string known;
  for (const AnchorPreset& preset : kAnchorPresets) known += (known.empty() ? "" : ", ") + std::string(preset.name);
  throw std::invalid_argument("unknown anchor preset '" + std::string(name) + "' (one of " + known + ")");
}

// "A<separator>B" as two numbers, or nothing when the word is not of that form.
std::optional<Vector2> pairOf(std::string_view word, char separator) {
  const std::size_t split = word.find(separator);
  if (split == std::string_view::npos) return std::nullopt;
  Vector2 pair;
  // Each part must be a number to its last character. "340,-80" gives 340 and -80, while
  // "340,-80px", ",5" and "1,2,3" give nothing; the last splits at its first comma and leaves
  // "2,3" as the second part.
  for (auto [part, out] : {std::pair{word.substr(0, split), &pair.x}, std::pair{word.substr(split + 1), &pair.y}}) {
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), *out);
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
  }
  return pair;
}

nlohmann::json arrayOf(Vector2 v) { return nlohmann::json::array({v.x, v.y}); }

void readScaleAndRotation(FieldReader& fields, Transform& transform) {
  // The current value goes in as the default, so a field left out writes back what was there.
  Vector3 scale = transform.localScale();
  fields.read("localScale", scale);
  transform.setLocalScale(scale);
  float rotation = transform.localRotation();
  fields.read("localRotation", rotation);
  transform.setLocalRotation(rotation);
}

}  // namespace

std::span<const AnchorPreset> anchorPresets() { return kAnchorPresets; }

void readRectPlacement(FieldReader& fields, RectTransform& rect) {
  // Anchors, pivot, size and position come before the offsets, so offsets given beside them are
  // applied to the finished rect and have the last word.
  fields.read("anchorMin", rect.anchorMin);
  fields.read("anchorMax", rect.anchorMax);
  fields.read("pivot", rect.pivot);
  fields.read("sizeDelta", rect.sizeDelta);
  fields.read("anchoredPosition", rect.anchoredPosition);
  // Offsets and depth are written back only when given: recomputing the others from them could
  // round what the template said.
  Vector2 offset;
  if (fields.has("offsetMin")) {
    fields.read("offsetMin", offset);
    rect.setOffsetMin(offset);
  }
  if (fields.has("offsetMax")) {
    fields.read("offsetMax", offset);
    rect.setOffsetMax(offset);
  }
  if (fields.has("z")) {
    Vector3 position = rect.localPosition();
    // Setting the local position is meant to change the depth alone, so the anchored position is
    // kept aside and put back exactly, with no rounding from the way through local coordinates.
    const Vector2 anchored = rect.anchoredPosition;
    fields.read("z", position.z);
    rect.setLocalPosition(position);
    rect.anchoredPosition = anchored;
  }
  readScaleAndRotation(fields, rect);
  fields.finish();
}

// For example, "top-left 340,-80 760x160" gives [0, 1] for both anchors and the pivot,
// anchoredPosition [340, -80] and sizeDelta [760, 160].
nlohmann::json rectFieldsOf(std::string_view line) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    // Two spaces in a row make an empty word, which is dropped. The words are views into the line,
    // so they hold only as long as it does.
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  if (words.empty()) throw std::invalid_argument("an empty rect; start it with an anchor preset");
  const AnchorPreset& preset = presetNamed(words[0]);
  // Anchors and pivot are written for each preset, so a one-line rect on an include replaces those
  // of the included root, while a position left out stays as it was.
  nlohmann::json fields = {{"anchorMin", arrayOf(preset.anchorMin)},
                           {"anchorMax", arrayOf(preset.anchorMax)},
                           {"pivot", arrayOf(preset.pivot)}};
  // After the preset the parts may come in any order. The flags let each be taken once; a second
  // one falls through to the error at the end.
  bool positioned = false, sized = false, pivoted = false;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string word(words[i]);
    // Tested before the pairs, so that the X,Y after the word is not taken for the position. A
    // "pivot" with nothing after it is no pair either and ends as an unexpected word.
    if (word == "pivot" && !pivoted && i + 1 < words.size()) {
      const auto pivot = pairOf(words[++i], ',');
      if (!pivot) throw std::invalid_argument("'pivot' wants X,Y, not '" + std::string(words[i]) + "'");
      fields["pivot"] = arrayOf(*pivot);
      pivoted = true;
    } else if (const auto position = pairOf(word, ','); position && !positioned) {
      fields["anchoredPosition"] = arrayOf(*position);
      positioned = true;
    } else if (const auto size = pairOf(word, 'x'); size && !sized) {
      fields["sizeDelta"] = arrayOf(*size);
      sized = true;
    } else {
      throw std::invalid_argument("unexpected '" + word + "' (write PRESET [X,Y] [WxH] [pivot X,Y], each once)");
    }
  }
  // Stretched both ways with no size given means covering the parent exactly, not the new object's
  // default size beyond it.
  if (!sized && preset.anchorMin == Vector2{0, 0} && preset.anchorMax == Vector2{1, 1})
    fields["sizeDelta"] = arrayOf(Vector2{0, 0});
  return fields;
}

void readTransformPlacement(FieldReader& fields, Transform& transform) {
  // Starting from the current position lets an include that gives only a scale leave the included
  // root where it was.
  Vector3 position = transform.localPosition();
  fields.read("localPosition", position);
  transform.setLocalPosition(position);
  readScaleAndRotation(fields, transform);
  fields.finish();
}

}  // namespace engine
