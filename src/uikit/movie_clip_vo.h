#pragma once
// One named clip of a frame animation: a run of frames of its sprite list, looping or followed by
// another clip, with a mover driven each frame and commands and callbacks on entering and leaving.
#include <functional>
#include <string>

#include "platform/scene/object.h"
#include "uikit/command_component.h"
#include "uikit/curve_move.h"

struct MovieClipVo {
  std::string lab;
  int startFrame = 0;
  int frameLen = 0;
  bool loop = false;
  std::string endToGoLab;  // empty: stop at the end
  engine::Ref<CurveMove> updateCallItem;
  engine::Ref<CommandComponent> enterCallItem;
  engine::Ref<CommandComponent> exitCallItem;
  std::function<void()> enterAction;
  std::function<void()> exitAction;
};

// Scene sprites play the same clips.
using MovieClipVo2 = MovieClipVo;
