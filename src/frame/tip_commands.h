#pragma once
// The tip layer's event names and the confirmation box request. The tip layer's screen sits with the
// screens, but the start menu and the pause menu of the rules ask for boxes too, so what they send is
// declared here, below both.
#include <functional>
#include <string>

#include "frame/commands.h"

namespace modules::tipmanager {

struct TipManagerEvent {
  static constexpr const char* ShowCardTip = "ShowCardTip";
  static constexpr const char* ShowCommTip = "ShowCommTip";
  static constexpr const char* ShowFlashTip = "ShowFlashTip";
  static constexpr const char* ShowAlertTip = "ShowAlertTip";
  static constexpr const char* ShowCardSkillTip = "ShowCardSkillTip";
  static constexpr const char* HideCardSkillTip = "HideCardSkillTip";
  static constexpr const char* HideCommTipForInstance = "HideCommTipForInstance";

  // What a confirmation box asks; the callback gets true for OK, false for Cancel.
  struct AlertTip {
    std::string title;
    std::string info;
    std::function<void(bool)> callback;  // may be empty: the box just closes
  };
};

// Dispatches "ShowAlertTip" on the global dispatcher with the boxed alert as its object.
class ShowAlertCmd : public kestrel::basic::ICommand {
 public:
  TipManagerEvent::AlertTip alertTip;

  ShowAlertCmd(std::string title, std::string info, std::function<void(bool)> callback)
      : alertTip{std::move(title), std::move(info), std::move(callback)} {}
  void execute() override;
};

}  // namespace modules::tipmanager
