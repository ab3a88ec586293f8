#pragma once
// Progress across runs: every item ever obtained and the roles that cleared a run, which unlock
// further roles; and the service that starts a new run and enters a stored one.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "frame/base_service.h"
#include "frame/event_data.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"
#include "run/passport/run_end.h"

namespace modules::passport {

class PassportModule;
// The module's screen root; its views come with the screen.
class PassportPanel : public kestrel::ui::basic::BasePanel<PassportModule> {};

class PassportModel {
 public:
  std::set<std::int32_t> gotCards;           // item IDs obtained or offered in any run; outlives every run
  std::set<std::int32_t> stageClearedRoles;  // role IDs with which a run was cleared; outlives every run
  std::string roleName;
  std::string streamPersonName;  // the disciple's name the player gave at role creation

  // A run exists (the run state is stored) and can be continued.
  static bool hasRole();
};

struct PassportEvent {
  static constexpr const char* EVENT_ROLE_UPDATE = "EVENT_ROLE_UPDATE";  // a role was created
  static constexpr const char* EVENT_LOGIN = "EVENT_LOGIN";              // a run was entered
  static constexpr const char* EVENT_RUN_OVER = "EVENT_RUN_OVER";        // [won]: the run ended
};

class PassportLogic : public kestrel::ui::basic::BaseService {
 public:
  ~PassportLogic() override;
  // Ends the run on a lost fight or after the last chapter; its leave() goes back to the start menu.
  RunEnd runEnd;

  // Listens for finished map nodes to record a cleared run, and for the ends of a run.
  void init() override;

  // A role missing from the role table is locked. Unlock type 0: open; 1: every role of its
  // unlock values has cleared a run; 2: at least unlockValue[0] different roles have; others: locked.
  bool isLockedJob(std::int32_t jobID) const;
  // Starts a new run with the role's deck, magic weapons, money and HP and the given personality,
  // saves every module and dispatches "EVENT_ROLE_UPDATE". An unknown role fails naming it.
  void createRole(std::int32_t selRoleID, const std::array<std::int32_t, 3>& personality);
  // Names the disciple of the run about to be created: the name without the spaces round it, at
  // most kMaxPersonName characters. Stored with the progress, so that a continued run keeps it.
  void namePerson(std::string_view name);
  static constexpr std::size_t kMaxPersonName = 16;
  // Shows the map, the top bar and the magic weapons, then dispatches "EVENT_LOGIN".
  void loginRole();
  // A stored run that cannot be continued (run/passport/stored_run_check.h) is set aside: the
  // values of its run state and map are copied under "<key>.damaged", the log names the key and
  // the problem, the stored run is cleared (the progress and the settings stay) and every module
  // is reloaded. Returns whether a run was set aside.
  bool setAsideDamagedRun();
  // A stored run was set aside since the last new run; the start menu says so.
  bool runSetAside() const { return runSetAside_; }

 private:
  // After the last chapter's final node the run's role joins the cleared roles, stored at once.
  void onFinishLevelNode(kestrel::basic::EventData& e);

  bool runSetAside_ = false;
};

class PassportModule : public kestrel::ui::basic::ModelServiceModule<PassportModel, PassportLogic> {
 public:
  static constexpr const char* kGotCardsKey = "PP_GotCards";
  static constexpr const char* kClearedRolesKey = "PP_StageClearedRoles";
  static constexpr const char* kPersonNameKey = "PP_StreamPersonName";

  void init() override;
  // Both sets as JSON arrays of numbers, and the disciple's name.
  void saveModel() override;
  // Empties both sets and the name and fills them from the keys that exist; a stored text that is
  // not an array of whole numbers fails naming its key.
  void loadModel() override;
  // The progress outlives a cleared run: nothing is removed.
  void clearModel() override {}
};

}  // namespace modules::passport
