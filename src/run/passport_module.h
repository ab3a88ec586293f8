#pragma once
#include <cstdint>
#include <set>

#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"

namespace modules::passport {

class PassportModule;
// The module's screen root; its views come with the screen.
class PassportPanel : public kestrel::ui::basic::BasePanel<PassportModule> {};

class PassportModel {
 public:
  std::set<std::int32_t> gotCards;  // item IDs obtained or offered in any run; outlives every run
};

struct PassportEvent {
  static constexpr const char* EVENT_ROLE_UPDATE = "EVENT_ROLE_UPDATE";  // a role was created
  static constexpr const char* EVENT_LOGIN = "EVENT_LOGIN";              // a run was entered
};
class PassportLogic : public kestrel::ui::basic::BaseService {};

class PassportModule : public kestrel::ui::basic::ModelServiceModule<PassportModel, PassportLogic> {
 public:
  void init() override;
};

}  // namespace modules::passport
