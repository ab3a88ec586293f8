/*
 * Draws three signed values as six sector fills and shows the info line only while the pointer is
 * over the chart.
 */
#include "screens/topbar/side6_prop.h"

#include <algorithm>

namespace modules::topinfo {

float Side6Prop::sectorShare(const std::array<std::int32_t, 3>& values, std::int32_t scale, std::size_t sector) {
  if (scale <= 0) return 0;
  const float v = static_cast<float>(values[sector % 3]) / static_cast<float>(scale);
  // With scale 300, a value of -150 on axis 1 gives sector 1 a share of 0 and sector 4 a share of
  // 0.5; 450 is cut to 1.
  return std::clamp(sector < 3 ? v : -v, 0.0f, 1.0f);
}

void Side6Prop::UpateUI(const std::array<std::int32_t, 3>& values, std::int32_t scale) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (engine::Image* sector = items[i].get()) sector->material.percent = sectorShare(values, scale, i);
}

void Side6Prop::Awake() { showInfo(false); }

void Side6Prop::OnPointerEnter(const engine::PointerEventData&) { showInfo(true); }

void Side6Prop::OnPointerExit(const engine::PointerEventData&) { showInfo(false); }

// An empty line (a chart that explains nothing) never shows.
void Side6Prop::showInfo(bool on) {
  engine::GameObject* tip = getUIObject(kInfoTip);
  if (!tip) return;
  const engine::Text* text = getUIText(kInfoText);
  tip->SetActive(on && text && !text->text.empty());
}

// A cloned chart starts with the original's sector references; without this remap it would fill
// the original's images.
void Side6Prop::remapReferences(const engine::CloneMap& copies) {
  for (auto& item : items) copies.remap(item);
}

}  // namespace modules::topinfo
