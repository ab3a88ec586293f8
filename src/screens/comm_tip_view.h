#pragma once
// The common tip: a title and a text in a box beside the pointer. It is as wide as its text up to
// `tipMaxWidth`, and never narrower than its title, as tall as the wrapped text plus `infoSpaceHeight`, sits to the lower left of the
// pointer and flips to the right or above near the left or the bottom edge of the screen.
#include <string>
#include <string_view>

#include "frame/ui/base_view.h"
#include "frame/ui/view_children.h"
#include "platform/math.h"
#include "screens/tip_manager_module.h"

namespace modules::tipmanager {

inline constexpr std::string_view kCommTipPaths[] = {"txt_name", "txt_info"};
inline constexpr kestrel::ui::ViewChildren kCommTipChildren{"CommTipView", kTipManagerEntry.pack,
                                                            kTipManagerEntry.prefab, "commTip", kCommTipPaths};

// Where the centre of a tip of `size` goes for a pointer at `pointer`, both in the coordinates of the
// tip's parent, on a root canvas of `canvas` size centred on that parent's origin.
engine::Vector2 commTipCentre(engine::Vector2 pointer, engine::Vector2 size, engine::Vector2 canvas);

class CommTipView : public kestrel::ui::basic::BaseView<TipManagerModule, TipManagerPanel> {
 public:
  using Child = kestrel::ui::ViewChild<kCommTipChildren>;
  float tipMaxWidth = 240;
  float infoSpaceHeight = 90;
  float infoWid = 0;   // the unwrapped width of the current text
  float titleWid = 0;  // the width of the current title, which is never wrapped

  void showTip(const std::string& title, const std::string& info);

 protected:
  void Update() override { place(); }

 private:
  engine::Text& text(Child path) const;
  void place();
};

}  // namespace modules::tipmanager
