#pragma once
// The rest site: heal a share of the maximum HP, or upgrade one deck card to its stronger version.
// The upgrade is also opened by events ("intensify"), which then go on when it closes.
#include <cstdint>
#include <vector>

#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/panel_with_view.h"
#include "rewards/adventure/screen_visit.h"

namespace modules::rest {

class RestModule;
class RestPanel;
// The module's screen root; the screens make its view (the two services, the heal and the upgrade).
class RestPanel : public kestrel::ui::basic::PanelWithView<RestModule, RestPanel> {};

class RestModel {};

class RestLogic : public kestrel::ui::basic::BaseService {
 public:
  // The global record that holds the heal percentage of max HP.
  static constexpr std::int32_t kHealPercentRecord = 200;
  // The argument that opens the upgrade alone, for an event.
  static constexpr const char* kIntensify = "intensify";

  // Heal percent × max HP / 100, toward zero; 0 (logged) without the global record.
  std::int32_t getAddHP() const;
  // Heals getAddHP(), capped at max HP.
  void addHP();
  // The first deck copy of the card becomes its upgraded card, in place; nothing for a card not
  // held or without an upgrade.
  void levelUpCard(std::int32_t levelUpCardID);
  // The deck cards that can be upgraded, in deck order: what the upgrade picker lists.
  std::vector<std::int32_t> upgradableCards() const;
  // The rest site was opened, from the map or by an event.
  void onShown() { open_ = true; }
  bool isOpen() const { return open_; }
  // The rest site was left: a site of the map, or an upgrade whose event ended meanwhile, finishes
  // its node and shows the map again; an upgrade opened by an event still on returns to the event.
  void onClosed();

 private:
  bool open_ = false;
};

class RestModule : public kestrel::ui::basic::ModelServiceModule<RestModel, RestLogic> {
 public:
  // Leaving the screen runs onClosed.
  void init() override;

 private:
  adventure::ScreenVisit visit_;
};

}  // namespace modules::rest
