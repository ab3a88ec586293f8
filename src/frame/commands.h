/*
 * Each command stores its data when constructed and does nothing until execute() is called, which
 * dispatches the matching show or hide event before it returns.
 */
#pragma once
// Small command objects: the only way to open and close a module's screen.
#include <cstdint>
#include <string>

#include "frame/event_data.h"

namespace kestrel::basic {
class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void execute() = 0;
};
}  // namespace kestrel::basic

namespace kestrel::ui {

class ShowViewCmd : public kestrel::basic::ICommand {
 public:
  std::int32_t moduleID;
  std::string tabName;
  kestrel::basic::Args aryObj;

  explicit ShowViewCmd(std::int32_t moduleID, std::string tabName = {})
      : moduleID(moduleID), tabName(std::move(tabName)) {}
  // Leaves tabName empty, as the other constructor leaves aryObj empty; to send both, set the
  // remaining public field before execute().
  ShowViewCmd(std::int32_t moduleID, kestrel::basic::Args aryObj) : moduleID(moduleID), aryObj(std::move(aryObj)) {}
  void execute() override;
};

class HideViewCmd : public kestrel::basic::ICommand {
 public:
  std::int32_t moduleID;
  explicit HideViewCmd(std::int32_t moduleID) : moduleID(moduleID) {}
  void execute() override;
};

}  // namespace kestrel::ui
