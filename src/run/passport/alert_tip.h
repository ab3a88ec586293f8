#pragma once
// What a confirmation box asks: sent boxed as the object of "ShowAlertTip", answered through the
// callback (true for OK, false for Cancel).
#include <functional>
#include <string>

namespace modules::passport {

struct AlertTip {
  static constexpr const char* ShowAlertTip = "ShowAlertTip";

  std::string title;
  std::string info;
  std::function<void(bool)> callback;  // may be empty: the box just closes
};

}  // namespace modules::passport
