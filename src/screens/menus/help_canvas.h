#pragma once
// A help overlay placed in a screen's template: shown on the screen's first visits until the
// player skips it; "btnSkip" hides it and stores the int 1 under "help_" followed by `helpKey`, so
// it never shows again, also after a restart of the program.
#include <string>
#include <string_view>

#include "frame/ui/view_children.h"
#include "platform/scene/component.h"

namespace modules::menus {

inline constexpr std::string_view kHelpCanvasPaths[] = {"btnSkip"};
inline constexpr kestrel::ui::ViewChildren kHelpCanvasChildren{"HelpCanvas", "uires.abd", "helpCanvas", "",
                                                               kHelpCanvasPaths};

class HelpCanvas : public engine::Cloneable<HelpCanvas> {
 public:
  using Child = kestrel::ui::ViewChild<kHelpCanvasChildren>;
  static constexpr const char* kKeyPrefix = "help_";

  std::string helpKey;  // set in the screen's template

  std::string storeKey() const { return kKeyPrefix + helpKey; }
  // Hides the help for good.
  void skip();

 protected:
  void Start() override;
};

}  // namespace modules::menus
