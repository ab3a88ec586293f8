/*
 * Rewrites template JSON in two passes over one ordered tree. The first replaces rect objects with
 * their one-line text where that says the same, going down through the children; the second prints
 * the tree, choosing between one line and a spread form by width. Compacting comes first because
 * the shorter rects let more values fit on a line. Both passes are recursive, so the nesting depth
 * is checked before either starts.
 */
#include "templatefmt/template_format.h"

#include <stdexcept>

#include "platform/math.h"
#include "platform/scene/template_overrides.h"
#include "platform/scene/template_placement.h"

namespace templatefmt {

namespace {

using nlohmann::ordered_json;

constexpr std::size_t kWidth = 110;
const engine::Vector2 kDefaultPoint{0.5f, 0.5f};  // a new rect's anchors and pivot

// An absent field gives none, which callers treat as a default or a reason to keep the object; a
// field of the wrong shape throws instead.
std::optional<engine::Vector2> pairOf(const ordered_json& rect, const char* key) {
  if (!rect.contains(key)) return std::nullopt;
  const ordered_json& v = rect[key];
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw std::invalid_argument(std::string("rect field '") + key + "' is not [x, y]");
  return engine::Vector2{v[0].get<float>(), v[1].get<float>()};
}

// The numbers as the file wrote them.
std::string pairText(const ordered_json& rect, const char* key, char separator) {
  // Taken from the JSON and not from the parsed Vector2, whose floats would print 0.1 as
  // 0.10000000149011612.
  return rect[key][0].dump() + separator + rect[key][1].dump();
}

// The one-line form, such as {"a": 1, "b": [2, 3]}, whatever its length. Callers measure it to
// decide on the layout. An output longer than its opening bracket means an item came before, hence
// the comma.
std::string flat(const ordered_json& value) {
  if (value.is_object()) {
    std::string out = "{";
    for (const auto& [key, inner] : value.items())
      out += (out.size() > 1 ? ", " : "") + ordered_json(key).dump() + ": " + flat(inner);
    return out + "}";
  }
  if (value.is_array()) {
    std::string out = "[";
    for (const ordered_json& inner : value) out += (out.size() > 1 ? ", " : "") + flat(inner);
    return out + "]";
  }
  return value.dump();
}

bool scalarList(const ordered_json& value) {
  if (!value.is_array()) return false;
  for (const ordered_json& inner : value)
    if (inner.is_structured()) return false;
  return true;
}

// Numbers, texts, or rows of them (key frames): always one line.
bool valueList(const ordered_json& value) {
  if (!value.is_array()) return false;
  for (const ordered_json& inner : value)
    if (inner.is_object() || (inner.is_array() && !scalarList(inner))) return false;
  return true;
}

// Declared ahead because writeObject and write call each other.
void write(const ordered_json& value, std::size_t indent, std::size_t column, std::string& out);

// Fields share a line while they fit; one that does not starts a line and spreads out, and the
// field after it starts a line again. The root gives each field a line.
void writeObject(const ordered_json& value, std::size_t indent, std::size_t column, bool root, std::string& out) {
  const std::string pad(indent + 1, ' ');
  out += "{";
  std::size_t at = column + 1;
  bool first = true, afterSpread = false;
  for (const auto& [key, inner] : value.items()) {
    const std::string head = ordered_json(key).dump() + ": ";
    const std::string line = head + flat(inner);
    const std::string separator = first ? "" : ", ";
    // The 2 keeps room for what may follow the field, such as a closing brace and a comma.
    if (!root && !afterSpread && at + separator.size() + line.size() + 2 <= kWidth) {
      out += separator + line;
      at += separator.size() + line.size();
    } else {
      out += (first ? "\n" : ",\n") + pad;
      at = pad.size();
      // Only an object, or a list holding more than plain values, can spread; a long text or value
      // list overruns the width on its own line. After a spread `at` no longer tells the real
      // column, which does no harm because the next field starts a new line and sets it afresh.
      afterSpread = at + line.size() + 2 > kWidth && inner.is_structured() && !valueList(inner);
      if (afterSpread) {
        out += head;
        write(inner, indent + 1, at + head.size(), out);
      } else {
        out += line;
        at += line.size();
      }
    }
    first = false;
  }
  out += root ? "\n}" : "}";
}

// `column` is where the value starts on its line.
void write(const ordered_json& value, std::size_t indent, std::size_t column, std::string& out) {
  const std::string line = flat(value);
  // Column 0 occurs only for the whole template, as nested values start after at least one space
  // of padding. That keeps a root object from collapsing to one line even when it would fit, and
  // it is also how writeObject learns that it has the root.
  if ((column > 0 && column + line.size() <= kWidth) || valueList(value) || !value.is_structured()) {
    out += line;
  } else if (value.is_object()) {
    writeObject(value, indent, column, column == 0, out);
  } else {
    const std::string pad(indent + 1, ' ');
    out += "[";
    for (std::size_t i = 0; i < value.size(); ++i) {
      out += (i == 0 ? "\n" : ",\n") + pad;
      write(value[i], indent + 1, pad.size(), out);
    }
    out += "\n" + std::string(indent, ' ') + "]";
  }
}

// Works in place. A rect that is already text is left alone, so formatting compacted output again
// does not touch it. An object with a "template" key is treated as an include.
void compactRects(ordered_json& object) {
  if (!object.is_object()) return;
  if (object.contains("rect") && object["rect"].is_object())
    if (const auto line = oneLineRect(object["rect"], object.contains("template"))) object["rect"] = *line;
  if (object.contains("children") && object["children"].is_array())
    for (ordered_json& child : object["children"]) compactRects(child);
}

}  // namespace

// Looks for a preset with the same anchors and builds the line from its name, then position, size
// and pivot where needed. With the stretch preset, position [0, 0] and size [-20, -10] start the
// line as "stretch 0,0 -20x-10". Anchors that match no preset give none, and the rect stays an
// object.
std::optional<std::string> oneLineRect(const ordered_json& rect, bool included) {
  for (const auto& [key, value] : rect.items())
    if (key != "anchorMin" && key != "anchorMax" && key != "pivot" && key != "anchoredPosition" && key != "sizeDelta")
      return std::nullopt;
  const auto anchorMin = pairOf(rect, "anchorMin");
  const auto anchorMax = pairOf(rect, "anchorMax");
  const auto pivot = pairOf(rect, "pivot");
  if (included && (!anchorMin || !anchorMax || !pivot)) return std::nullopt;
  const engine::Vector2 min = anchorMin.value_or(kDefaultPoint), max = anchorMax.value_or(kDefaultPoint);
  for (const engine::AnchorPreset& preset : engine::anchorPresets()) {
    if (preset.anchorMin != min || preset.anchorMax != max) continue;
    std::string line(preset.name);
    if (rect.contains("anchoredPosition")) line += " " + pairText(rect, "anchoredPosition", ',');
    if (rect.contains("sizeDelta")) {
      line += " " + pairText(rect, "sizeDelta", 'x');
    } else if (preset.name == "stretch") {
      // A bare "stretch" line covers the parent exactly; the object form left the size as it was.
      if (included) return std::nullopt;
      line += " 100x100";
    }
    // The preset brings its own pivot, so a different one must be spelled out, even the default
    // that the object form left unsaid.
    if (pivot.value_or(kDefaultPoint) != preset.pivot)
      line += " pivot " + (pivot ? pairText(rect, "pivot", ',') : std::string("0.5,0.5"));
    return line;
  }
  return std::nullopt;
}

std::string formatTemplate(std::string_view text) {
  if (engine::nestsDeeperThan(nlohmann::json::parse(text), engine::kMaxJsonNesting))
    throw std::invalid_argument("the template nests deeper than " + std::to_string(engine::kMaxJsonNesting) +
                                " levels");
  ordered_json compact = ordered_json::parse(text);
  compactRects(compact);
  std::string out;
  write(compact, 0, 0, out);
  return out + "\n";
}

}  // namespace templatefmt
