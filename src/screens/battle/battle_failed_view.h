#pragma once
// The run-end screen, for a lost fight and for a run won: its title, a verdict chosen from the run's
// personality, the three personality values with a mark for their sign, and the button that leaves
// the run for the start menu.
#include <string_view>

#include "frame/event_data.h"
#include "frame/ui/ui_component.h"
#include "frame/ui/view_children.h"

namespace modules::battle {

inline constexpr std::string_view kBattleFailedPaths[] = {
    "tileFaild", "tileWin",    "txtAppraise", "txtDesc",     "btn_leave",  "p0/p+",     "p0/p-",
    "p0/txtScore", "p0/txtName", "p1/p+",     "p1/p-",       "p1/txtScore", "p1/txtName", "p2/p+",
    "p2/p-",     "p2/txtScore", "p2/txtName"};
inline constexpr kestrel::ui::ViewChildren kBattleFailedChildren{"BattleFailedView", "uires.abd", "battleFailedView",
                                                                 "", kBattleFailedPaths};

class BattleFailedView : public engine::Cloneable<BattleFailedView, kestrel::ui::basic::UIComponent> {
 public:
  using Child = kestrel::ui::ViewChild<kBattleFailedChildren>;
  static constexpr const char* kTemplate = "battleFailedView";

  // The screen built from its template under `parent`, hidden.
  static BattleFailedView& create(engine::GameObject& parent);
  // The run-end screen now shown, or null.
  static BattleFailedView* shown();

  // args: [victory (bool)]; anything else shows the lost run.
  void Show(const kestrel::basic::Args& args);
  // The button's press: back to the start menu without the run.
  void leave();
  engine::GameObject& leaveButton() const { return child("btn_leave"); }

 protected:
  void Awake() override;

 private:
  engine::GameObject& child(Child path) const;
  engine::Text& text(Child path) const;
  void showVerdict(bool victory);
  void showPersonality();
};

}  // namespace modules::battle
