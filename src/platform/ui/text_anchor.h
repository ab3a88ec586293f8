#pragma once
// Where content sits inside a rectangle: texts in their box, children in a layout group.
#include <string_view>

namespace engine {

class FieldReader;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A template field naming an anchor ("UpperLeft" … "LowerRight").
void readTextAnchor(FieldReader& fields, std::string_view field, TextAnchor& out);

}  // namespace engine
