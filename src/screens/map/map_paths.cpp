/*
 * Draws the link between two map nodes as one stretched, rotated image. The nodes' flags choose
 * its state, the state its sprite, and the two centres its length and angle. Both points must be
 * in the local space of the "paths" layer.
 */
#include "screens/map/map_paths.h"

#include <cmath>
#include <numbers>

#include "platform/scene/transform.h"
#include "platform/ui/image.h"

namespace modules::levels {

namespace {
constexpr float kGap = 58;        // from a node's centre to where its path starts
constexpr float kThickness = 22;  // interface units across
}  // namespace

PathState pathState(const NodeVo& from, const NodeVo& to) {
  // Tested first, so a target both finished and enterable counts as walked.
  if (from.isFinished && to.isFinished) return PathState::Walked;
  if (from.isFinished && to.enterable) return PathState::Open;
  return PathState::Closed;
}

const char* pathSprite(PathState state) {
  switch (state) {
    case PathState::Walked:
      return "map_path_done";
    case PathState::Open:
      return "map_path_open";
    case PathState::Closed:
      break;
  }
  return "map_path_locked";
}

std::string pathName(const NodeVo& from, const NodeVo& to) {
  const auto cell = [](const NodeVo& n) {
    // Cell 0_1 to cell 1_2 gives "path_0_1_1_2"; the boss has no row in its name.
    return n.col == NodeVo::kBossCol ? std::string("boss") : std::to_string(n.col) + "_" + std::to_string(n.row);
  };
  return "path_" + cell(from) + "_" + cell(to);
}

void drawPath(engine::GameObject& paths, const NodeVo& fromNode, const NodeVo& toNode, engine::Vector2 from,
              engine::Vector2 to, engine::AssetResolver& sprites) {
  const engine::Vector2 span = to - from;
  const float length = span.length();
  // At 116 units or less the two gaps leave nothing to draw; this also keeps a zero length out of
  // the division below.
  if (length <= 2 * kGap) return;
  const engine::Vector2 along = span * (1 / length);
  engine::GameObject* path = engine::GameObject::create(pathName(fromNode, toNode), &paths,
                                                        engine::GameObject::Kind::Interface);
  auto& rect = *path->rectTransform();
  // The pivot sits at the middle of the left edge, so the image grows and turns from its start
  // point. From (0, 0) to (300, 400) the length is 500, the start (34.8, 46.4), the width 384 and
  // the angle about 53 degrees.
  rect.pivot = {0, 0.5f};
  rect.sizeDelta = {length - 2 * kGap, kThickness};
  const engine::Vector2 start = from + along * kGap;
  rect.setLocalPosition({start.x, start.y, 0});
  rect.setLocalRotation(std::atan2(span.y, span.x) * 180 / std::numbers::pi_v<float>);
  auto* image = path->AddComponent<engine::Image>();
  image->sprite = sprites.sprite(pathSprite(pathState(fromNode, toNode)));
  // Keeps the path from catching pointer events over the map.
  image->raycastTarget = false;
}

}  // namespace modules::levels
