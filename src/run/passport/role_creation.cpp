/*
 * Keeps the role and trait choices of a new run and passes their personality sums on to the user
 * logic. Construction, a role change and a redraw all go through redrawTraits, and it and
 * toggleTrait both end in selectionChanged, so the run state follows the selection. The
 * constructor already makes that call, so the user logic must exist before a RoleCreation is
 * built.
 */
#include "run/passport/role_creation.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "data/random_utils.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "run/modules_extension.h"
#include "run/passport_module.h"

namespace modules::passport {

std::int32_t RoleCreation::preselectedRole() {
  for (const auto& [id, role] : BaseData::RoleBaseMap.inFileOrder())
    if (role.unlockType == RoleUnlockType::OPEN) return id;
  return -1;
}

std::vector<std::int32_t> RoleCreation::drawTraits() {
  // The position in the list is the trait ID, so a drawn index is an ID: trait 12 of weight 5 sets
  // weights[12] = 5, and unused IDs stay at 0.
  std::vector<std::int32_t> weights(kTraitIdLimit, 0);
  int weighted = 0;
  for (const auto& [id, trait] : BaseData::InitialDispositionBaseMap) {
    if (id < 0 || id >= kTraitIdLimit)
      throw std::runtime_error("trait " + std::to_string(id) + ": trait IDs must lie in 0.." +
                               std::to_string(kTraitIdLimit - 1));
    // A negative weight counts as 0 and, like 0, is left out of weighted.
    weights[static_cast<std::size_t>(id)] = std::max(0, trait.weight);
    if (trait.weight > 0) ++weighted;
  }
  // Asking for more draws than weighted traits would draw nothing; offer what there is.
  return RandomUtils::getRandArrayIndexUnique(weights, std::min(weighted, kTraitsOffered));
}

std::vector<std::string> RoleCreation::defaultNames() {
  return MultiLanguageExtensions::getCurrentLanArray(kDefaultNamesKey).value_or(std::vector<std::string>{});
}

RoleCreation::RoleCreation() : selectedRole_(preselectedRole()) { redrawTraits(); }

std::array<std::int32_t, 3> RoleCreation::personality() const {
  std::array<std::int32_t, 3> sums{};
  for (std::int32_t id : selected_) {
    const InitialDispositionBaseVo& trait = BaseData::InitialDispositionBaseMap.at(id);
    sums[0] += trait.justice;
    sums[1] += trait.intelligence;
    // Massacre counts downwards: traits of 2 and 3 give -5.
    sums[2] -= trait.massacre;
  }
  return sums;
}

bool RoleCreation::chooseRole(std::int32_t roleID) {
  if (ModulesManager::passport->logic->isLockedJob(roleID)) {
    const auto role = BaseData::RoleBaseMap.find(roleID);
    // A role missing from the table gives an empty notice instead of reading past the end.
    const std::string notice = role == BaseData::RoleBaseMap.end() ? std::string() : unlockDesc_LAN(role->second);
    kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent("ShowFlashTip", notice);
    return false;
  }
  selectedRole_ = roleID;
  redrawTraits();
  return true;
}

void RoleCreation::redrawTraits() {
  traits_ = drawTraits();
  // The old selection may hold traits no longer offered; clearing it first makes selectionChanged
  // write sums of zero.
  selected_.clear();
  selectionChanged();
}

void RoleCreation::toggleTrait(std::int32_t traitID) {
  // Only offered traits may enter the selection, which personality looks up with a throwing at().
  if (std::find(traits_.begin(), traits_.end(), traitID) == traits_.end()) return;
  if (const auto at = std::find(selected_.begin(), selected_.end(), traitID); at != selected_.end()) {
    selected_.erase(at);
  } else {
    selected_.push_back(traitID);
    // Appending before dropping keeps the newest: with 4, 7, 9 selected, adding 2 leaves 7, 9, 2.
    if (static_cast<int>(selected_.size()) > kMaxSelected) selected_.pop_front();
  }
  selectionChanged();
}

void RoleCreation::selectionChanged() {
  r3::shared::ModulesExtension::getUserLogic()->updatePersonality(personality());
}

}  // namespace modules::passport
