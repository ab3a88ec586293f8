#pragma once
// The tip layer over every screen: the common tip near the pointer, flash tips and confirmation
// boxes. Anything asks for a tip by an event on the global dispatcher; the panel shows it.
#include <cstdint>
#include <string_view>

#include "frame/base_module.h"
#include "frame/event_data.h"
#include "frame/module_entry.h"
#include "frame/ui/base_panel.h"
#include "frame/ui/view_children.h"
#include "platform/routine.h"

namespace modules::tipmanager {

class TipManagerModule;
class CommTipView;
class FlashTipView;
class AlertTipView;
class CardTipView;
class CardSkillTipView;

inline constexpr std::string_view kTipManagerPaths[] = {"commTip", "flashTip", "alertTip", "cardTip", "cardSkillTip"};
inline constexpr kestrel::ui::basic::ModuleEntry kTipManagerEntry = kestrel::ui::basic::moduleEntry<TipManagerModule>();
inline constexpr kestrel::ui::ViewChildren kTipManagerChildren{"TipManagerPanel", kTipManagerEntry.pack,
                                                               kTipManagerEntry.prefab, "", kTipManagerPaths};

class TipManagerPanel : public kestrel::ui::basic::BasePanel<TipManagerModule> {
 public:
  using Child = kestrel::ui::ViewChild<kTipManagerChildren>;

  engine::Ref<CommTipView> commTipView;
  engine::Ref<FlashTipView> flashTipView;  // the template every flash tip is copied from
  engine::Ref<AlertTipView> alertTipView;  // the template every confirmation box is copied from
  engine::Ref<CardTipView> cardTipView;
  engine::Ref<CardSkillTipView> cardSkillTipView;
  // Identity of the object whose common tip is shown; 0 when the tip has no owner.
  int commTipTarget = 0;

  void Init() override;
  // The layer stays: hiding the module hides only the common tip and the card tip.
  void Hide() override;

 private:
  engine::GameObject& child(Child path) const;
  // A copy of a tip template under the panel, named "<template>#<n>" so that open copies are told apart.
  engine::GameObject& copyOf(const engine::GameObject& tipTemplate);
  void onShowCommTip(kestrel::basic::EventData& e);
  void onHideCommTipForInstance(kestrel::basic::EventData& e);
  void onShowFlashTip(kestrel::basic::EventData& e);
  void onShowAlertTip(kestrel::basic::EventData& e);
  void onShowCardTip(kestrel::basic::EventData& e);
  void onShowCardSkillTip(kestrel::basic::EventData& e);
  void onHideCardSkillTip(kestrel::basic::EventData& e);
  void onCardDelete(kestrel::basic::EventData& e);
  void onMagicDataAdd(kestrel::basic::EventData& e);
  // Loads the battle pack (the notices' effects) first, then plays the notice and hides the common tip.
  static engine::Routine playNotice(engine::Ref<TipManagerPanel> self, std::int32_t cardID);

  int copiesMade_ = 0;
};

class TipManagerModule : public kestrel::ui::basic::BaseModule {
 public:
  void init() override;
};

}  // namespace modules::tipmanager
