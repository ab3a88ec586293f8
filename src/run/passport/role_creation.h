#pragma once
// The choices of a new run before it starts: the role, and up to three of nine drawn traits whose
// sums set the personality, written into the run state after every change.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace modules::passport {

class RoleCreation {
 public:
  static constexpr int kTraitsOffered = 9;
  static constexpr int kMaxSelected = 3;
  static constexpr std::int32_t kTraitIdLimit = 1000;  // trait IDs index a weight list of this size

  // The first role of the table whose unlock type is 0, or -1 when there is none.
  static std::int32_t preselectedRole();
  // Up to nine different trait IDs drawn one after the other by weight; fewer only when fewer
  // traits have a weight. A trait ID outside 0..999 fails naming it.
  static std::vector<std::int32_t> drawTraits();
  // The names a new disciple may be given by default, in the current language.
  static std::vector<std::string> defaultNames();
  static constexpr const char* kDefaultNamesKey = "txt_disciple_names";

  // Preselects the role and draws the traits, as showing the screen does.
  RoleCreation();

  std::int32_t selectedRole() const { return selectedRole_; }
  const std::vector<std::int32_t>& traits() const { return traits_; }
  // The selected traits, earliest first.
  const std::deque<std::int32_t>& selectedTraits() const { return selected_; }
  // [sum of justice, sum of intelligence, -(sum of massacre)] over the selected traits.
  std::array<std::int32_t, 3> personality() const;

  // A locked role only shows its unlock description as a flash tip and returns false; an unlocked
  // one is selected and the traits are drawn anew.
  bool chooseRole(std::int32_t roleID);
  // Draws nine new traits and clears the selection.
  void redrawTraits();
  // Selects or deselects one of the drawn traits; a fourth selection drops the earliest one.
  void toggleTrait(std::int32_t traitID);

 private:
  void selectionChanged();

  std::int32_t selectedRole_ = -1;
  std::vector<std::int32_t> traits_;
  std::deque<std::int32_t> selected_;
};

}  // namespace modules::passport
