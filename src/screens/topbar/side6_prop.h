#pragma once
// The personality hexagon: six sectors, two opposite ones per axis (the positive direction of axes
// 0, 1, 2 in sectors 0, 1, 2, their negative direction in 3, 4, 5), each reaching out from the
// centre by its axis' share of a scale. While the pointer is over it, its info line
// ("personalityInfoTip") shows, if its owner wrote one.
#include <array>
#include <cstdint>
#include <vector>

#include "frame/ui/ui_component.h"
#include "platform/input/pointer_handlers.h"

namespace modules::topinfo {

class Side6Prop : public engine::Cloneable<Side6Prop, kestrel::ui::basic::UIComponent>,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler {
 public:
  static constexpr const char* kInfoTip = "personalityInfoTip";
  static constexpr const char* kInfoText = "personalityInfoTip/txt_data";

  std::vector<engine::Ref<engine::Image>> items;  // the six sectors, whose "_percent" is their fill

  // Sector i shows clamp01(v / scale) of axis i mod 3 for i < 3 and clamp01(-v / scale) from 3 on.
  void UpateUI(const std::array<std::int32_t, 3>& values, std::int32_t scale);
  static float sectorShare(const std::array<std::int32_t, 3>& values, std::int32_t scale, std::size_t sector);

  void OnPointerEnter(const engine::PointerEventData& data) override;
  void OnPointerExit(const engine::PointerEventData& data) override;
  void remapReferences(const engine::CloneMap& copies) override;

 protected:
  void Awake() override;

 private:
  void showInfo(bool on);
};

}  // namespace modules::topinfo
