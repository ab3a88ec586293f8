#pragma once
// Role creation: the four roles with their pictures, names, selection marks and locks; the chosen
// role's description, picture, HP, money and first magic weapon; nine drawn traits, of which up to
// three are chosen, each in its quality's colour and frame; the personality they make; the
// disciple's name; start and back. Back (Esc) goes back to the start menu.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "frame/module_entry.h"
#include "frame/ui/base_view.h"
#include "frame/ui/view_children.h"
#include "run/passport/role_creation.h"
#include "screens/createrole_module.h"

namespace engine {
class TextField;
}

namespace modules::createrole {

// Every child the view binds, from the panel's root.
inline constexpr std::string_view kCreaterolePaths[] = {
    "btn_job_1", "btn_job_1/img", "btn_job_1/txt_name", "btn_job_1/eff_ui_createrole_select",
    "btn_job_1/imgLock", "btn_job_2", "btn_job_2/img", "btn_job_2/txt_name",
    "btn_job_2/eff_ui_createrole_select", "btn_job_2/imgLock", "btn_job_3", "btn_job_3/img",
    "btn_job_3/txt_name", "btn_job_3/eff_ui_createrole_select", "btn_job_3/imgLock", "btn_job_4",
    "btn_job_4/img", "btn_job_4/txt_name", "btn_job_4/eff_ui_createrole_select", "btn_job_4/imgLock",
    "bg_message", "role_0", "hp_money/txt_money", "hp_money/txt_hp", "hp_money/txtPropName",
    "hp_money/txtPropInfo", "hp_money/imgProp", "group_personality", "group_personality/trait_0",
    "group_personality/trait_0/txt", "group_personality/trait_0/imgSel", "group_personality/trait_1",
    "group_personality/trait_1/txt", "group_personality/trait_1/imgSel", "group_personality/trait_2",
    "group_personality/trait_2/txt", "group_personality/trait_2/imgSel", "group_personality/trait_3",
    "group_personality/trait_3/txt", "group_personality/trait_3/imgSel", "group_personality/trait_4",
    "group_personality/trait_4/txt", "group_personality/trait_4/imgSel", "group_personality/trait_5",
    "group_personality/trait_5/txt", "group_personality/trait_5/imgSel", "group_personality/trait_6",
    "group_personality/trait_6/txt", "group_personality/trait_6/imgSel", "group_personality/trait_7",
    "group_personality/trait_7/txt", "group_personality/trait_7/imgSel", "group_personality/trait_8",
    "group_personality/trait_8/txt", "group_personality/trait_8/imgSel", "Side6Prop", "txt_personality",
    "btn_random", "btnStart", "btn_back", "name/input_name"};
// The screen's template is the one the module list names for role creation.
inline constexpr kestrel::ui::ViewChildren kCreateroleChildren{
    "CreateroleView", kestrel::ui::basic::moduleEntry<CreateroleModule>().pack,
    kestrel::ui::basic::moduleEntry<CreateroleModule>().prefab, "", kCreaterolePaths};

class CreateroleView : public kestrel::ui::basic::BaseView<CreateroleModule, CreaterolePanel> {
 public:
  using Child = kestrel::ui::ViewChild<kCreateroleChildren>;
  static constexpr int kRoles = 4;
  // The personality chart's scale: a value of 60 fills its sector.
  static constexpr int kChartScale = 60;

  // The three values beside the chart, one a line: each axis' name for its direction and the value
  // with its sign, so the chart is read without its colours.
  static std::string personalityLegend(const std::array<std::int32_t, 3>& personality);

  // The screen now shown, or null.
  static CreateroleView* shown();

  // Sets the role buttons' pictures and names and connects every button; a child missing from the
  // screen fails naming its path.
  void bindButtons();
  // A new choice: the preselected role, nine traits drawn, none chosen, a default name.
  void Show(const kestrel::basic::Args& args) override;

  const passport::RoleCreation& creation() const { return *creation_; }
  engine::GameObject& roleButton(int roleID) const;
  engine::GameObject& traitSlot(int slot) const;
  engine::GameObject& startButton() const { return child("btnStart"); }
  engine::TextField& nameField() const;

 private:
  engine::GameObject& child(Child path) const;
  engine::Text& text(Child path) const;

  void chooseRole(std::int32_t roleID);
  void toggleTrait(int slot);
  // "btn_random": the traits' animation from its start, and nine new traits.
  void drawAgain();
  void start();
  void back();

  void showRoleButtons();
  void showRole();
  void showTraits();
  void showPersonality();
  void playTraitsAnimation();

  std::optional<passport::RoleCreation> creation_;
  std::string defaultName_;
};

}  // namespace modules::createrole
