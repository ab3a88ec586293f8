#pragma once
// Records the phases of each frame, so tests can tell where in a frame something ran.
#include <string>
#include <vector>

#include "platform/app.h"

namespace testsupport {

class FrameRecorder : public engine::FrameSystems {
 public:
  explicit FrameRecorder(std::vector<std::string>& log) : log_(log) {}
  void pollInput() override { log_.push_back("input"); }
  void update() override { log_.push_back("update"); }
  void lateUpdate() override { log_.push_back("lateUpdate"); }
  void flushDestroyed() override { log_.push_back("destroy"); }
  void layout() override { log_.push_back("layout"); }
  void render() override { log_.push_back("render"); }

 private:
  std::vector<std::string>& log_;
};

}  // namespace testsupport
