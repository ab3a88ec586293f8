// templatefmt: the compact rewrite keeps what each rect sets and lays the file out short.
#include "templatefmt/template_format.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/scene/template_placement.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// What a rect leaves in `key` on a new object: the value it gives, else the new rect's.
json effective(const json& fields, const char* key) {
  // The key must be checked first, because operator[] on a const json has undefined behaviour for
  // a missing key.
  if (fields.contains(key)) return fields[key];
  const std::string name = key;
  if (name == "anchoredPosition") return json::array({0, 0});
  if (name == "sizeDelta") return json::array({100, 100});
  // Left are anchorMin, anchorMax and pivot, which start at the centre.
  return json::array({0.5, 0.5});
}

}  // namespace

TEST(TemplateFormat, ARectBecomesTheLineThatSetsTheSameFieldsOrStaysAnObject) {
  // `included` marks a rect given on an include, where a missing field keeps the included
  // template's value. The same stretch anchors show the difference: on a new object the size is
  // the default, and the line spells out 100x100 because a bare "stretch" would mean 0x0; on an
  // include the size is not known here, so the rect stays an object.
  const struct Case {
    const char* rect;
    bool included;
    const char* line;  // null: kept as an object
  } cases[] = {
      {R"({"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [150, -90],
           "sizeDelta": [170, 170]})",
       false, "top-left 150,-90 170x170"},
      {R"({"anchorMin": [0, 0], "anchorMax": [1, 1]})", false, "stretch 100x100"},
      {R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})", false, "stretch 0x0"},
      {R"({"anchorMin": [0, 0], "anchorMax": [1, 1]})", true, nullptr},  // it kept the included size
      {R"({"sizeDelta": [380, 84]})", false, "center 380x84"},
      {R"({"anchorMin": [0, 1], "anchorMax": [0, 1]})", false, "top-left pivot 0.5,0.5"},
      {R"({"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [0, 0.25], "anchoredPosition": [-1.5, 2]})", false,
       "right -1.5,2 pivot 0,0.25"},
      {R"({"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 80]})", true,
       "stretch-top 0x80"},
      {R"({"anchorMin": [0.2, 0], "anchorMax": [0.8, 1]})", false, nullptr},
      {R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [4, 4]})", false, nullptr},
      {R"({"sizeDelta": [10, 10], "z": -1})", false, nullptr},
      {R"({"anchoredPosition": [1, 2]})", true, nullptr},  // an include keeps the anchors it does not give
  };
  for (const Case& c : cases) {
    const auto line = templatefmt::oneLineRect(ordered_json::parse(c.rect), c.included);
    if (!c.line) {
      EXPECT_FALSE(line) << c.rect << " became " << line.value_or("");
      continue;
    }
    ASSERT_TRUE(line) << c.rect;
    EXPECT_EQ(*line, c.line);
    const json given = json::parse(c.rect);
    // The line is read back by the engine's own parser. Both sides are then compared with defaults
    // filled in, so a field the line leaves out still counts as equal when the rect left it at its
    // default too.
    const json read = engine::rectFieldsOf(*line);
    for (const char* key : {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"})
      EXPECT_EQ(effective(read, key), effective(given, key)) << c.line << ": " << key;
  }
}

TEST(TemplateFormat, ListsOfValuesStayOnOneLineAndWhatFitsIsOneLine) {
  const std::string text = R"({"name": "panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
    "components": [{"type": "Animation", "clips": [{"name": "play", "tracks": [{"path": "a", "property": "color.a",
      "keys": [[0, 0, 20.0, 20.0], [0.05, 1, 20.0, -0.5525], [0.231, 0.9, -0.5525, -4.7619], [0.42, 0, -4.7619, -4.7619]]}]}]},
      {"type": "Text", "text": "云峰", "fontSize": 38, "color": [1, 1, 1, 1]}],
    "children": [{"template": "slot", "rect": {"anchoredPosition": [1, 2]}}, {"name": "empty"}]})";
  // Lists of plain values stay whole even when long, like "keys", while objects and lists of
  // objects that do not fit are broken over several lines. Numbers keep their written form, 20.0
  // and not 20.
  const std::string expected = R"({
 "name": "panel",
 "rect": "stretch 100x100",
 "components": [
  {"type": "Animation",
   "clips": [
    {"name": "play",
     "tracks": [
      {"path": "a", "property": "color.a",
       "keys": [[0, 0, 20.0, 20.0], [0.05, 1, 20.0, -0.5525], [0.231, 0.9, -0.5525, -4.7619], [0.42, 0, -4.7619, -4.7619]]}
     ]}
   ]},
  {"type": "Text", "text": "云峰", "fontSize": 38, "color": [1, 1, 1, 1]}
 ],
 "children": [{"template": "slot", "rect": {"anchoredPosition": [1, 2]}}, {"name": "empty"}]
}
)";
  const std::string formatted = templatefmt::formatTemplate(text);
  EXPECT_EQ(formatted, expected);
  EXPECT_EQ(templatefmt::formatTemplate(formatted), formatted) << "a formatted template stays as it is";
  // Only the components are compared, because the root's rect changes from an object to a line.
  EXPECT_EQ(json::parse(formatted)["components"], json::parse(text)["components"]);
}

TEST(TemplateFormat, JsonNestedTooDeepIsRefusedWithoutRecursing) {
  // The brackets balance, so depth alone is the reason to refuse. Recursion with a stack frame per
  // level could run out of stack before an exception was thrown.
  const std::string deep = std::string(50000, '[') + std::string(50000, ']');
  EXPECT_THROW(templatefmt::formatTemplate(deep), std::invalid_argument);
}
