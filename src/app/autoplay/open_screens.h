#pragma once
// Which module screens are open, newest last, as the show and hide requests tell. Headless, the
// screens whose templates the packs lack are never built, so their panels cannot be asked.
#include <algorithm>
#include <map>
#include <vector>

#include "frame/event_data.h"

namespace app::autoplay {

class OpenScreens {
 public:
  OpenScreens();
  ~OpenScreens();
  OpenScreens(const OpenScreens&) = delete;
  OpenScreens& operator=(const OpenScreens&) = delete;

  // The newest open screen of those given, or -1.
  int top(const std::vector<int>& among) const;
  bool isOpen(int moduleID) const { return std::ranges::find(open_, moduleID) != open_.end(); }
  // The arguments the screen was last shown with.
  const kestrel::basic::Args& argsOf(int moduleID) const;

 private:
  void onShow(kestrel::basic::EventData& e);
  void onHide(kestrel::basic::EventData& e);

  std::vector<int> open_;
  std::map<int, kestrel::basic::Args> args_;
};

}  // namespace app::autoplay
