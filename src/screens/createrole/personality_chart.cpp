/*
 * Fills an existing chart object with three personality values, one axis at a time, looking up
 * each axis' label and bar by path and throwing when one is absent. It keeps no state between
 * calls.
 */
#include "screens/createrole/personality_chart.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/multi_language_extensions.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "run/top_info_module.h"

namespace modules::createrole {

namespace {
template <class T>
T& part(engine::GameObject& chart, const std::string& path) {
  engine::GameObject* found = chart.Find(path);
  T* component = found ? found->GetComponent<T>() : nullptr;
  if (!component) throw std::runtime_error("personality chart '" + chart.name + "' has no '" + path + "'");
  return *component;
}
}  // namespace

void showPersonalityChart(engine::GameObject& chart, const std::array<std::int32_t, 3>& personality, int scale) {
  const std::vector<std::string> names = topinfo::TopInfoModel::personalityNames();
  for (std::size_t axis = 0; axis < personality.size(); ++axis) {
    const std::int32_t value = personality[axis];
    const std::string at = "axis_" + std::to_string(axis);
    // The names' second half serves negative values: axis 1 at -30 takes index 4, at +30 index 1.
    const std::size_t nameIndex = value < 0 ? axis + 3 : axis;
    engine::Text& label = part<engine::Text>(chart, at + "/txt");
    MultiLanguageExtensions::useLanguageFont(label, "txt_tips_20");
    const std::string name = nameIndex < names.size() ? names[nameIndex] : std::string();
    // Widened before abs, because the lowest 32-bit value has no positive counterpart in 32 bits.
    label.text = name + " " + (value < 0 ? "-" : "+") + std::to_string(std::abs(static_cast<std::int64_t>(value))) +
                 " / " + std::to_string(scale);
    engine::Image& fill = part<engine::Image>(chart, at + "/fill");
    // At scale 60, -30 fills 0.5, and 90 gives 1.5, which is clamped to a full bar.
    fill.fillAmount = std::clamp(static_cast<float>(std::abs(static_cast<double>(value)) / scale), 0.0f, 1.0f);
  }
}

}  // namespace modules::createrole
