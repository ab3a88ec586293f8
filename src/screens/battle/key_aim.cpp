#include "screens/battle/key_aim.h"

#include <algorithm>
#include <vector>

#include "battle/roles/battle_access.h"
#include "frame/modules_manager.h"
#include "platform/input/event_system.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/time.h"

namespace modules::battle {

namespace {

// The monsters that may be attacked, left to right on the field.
std::vector<std::shared_ptr<MonsterLogic>> targetsLeftToRight() {
  std::vector<std::shared_ptr<MonsterLogic>> targets;
  if (!ModulesManager::battle) return targets;
  for (const auto& monster : battleModel().enemyStates)
    if (monster->roleObject && monster->isValidAttackTarget()) targets.push_back(monster);
  std::ranges::stable_sort(targets, {}, [](const auto& m) { return m->roleObject->transform().position().x; });
  return targets;
}

// Where the pointer aims at a body, in screen pixels: the middle of its collider.
std::optional<engine::Vector2> screenPointOf(const MonsterLogic& monster) {
  const engine::Camera* camera = engine::Camera::main();
  const engine::GameObject* body = monster.roleObject.get();
  if (!camera || !body) return std::nullopt;
  const auto* collider = body->GetComponent<engine::BoxCollider2D>();
  return camera->worldToScreen(body->transform().TransformPoint(collider ? collider->offset : engine::Vector2{}));
}

}  // namespace

bool KeyAim::active() const { return arrow_ && arrow_->gameObject().activeInHierarchy() && parkedAt_; }

std::shared_ptr<MonsterLogic> KeyAim::target() const { return target_.lock(); }

void KeyAim::begin(CardTargetArrow& arrow, std::size_t card) {
  arrow_ = &arrow;
  card_ = card;
  pointerBefore_ = engine::EventSystem::current().pointerScreenPosition();
  target_.reset();
  const auto targets = targetsLeftToRight();
  if (targets.empty()) {
    parkedAt_ = pointerBefore_;  // nothing to aim at: the keys can still cancel
    parkedFrame_ = engine::Time::frameCount();
    return;
  }
  aimAt(targets.front());
}

void KeyAim::step(int by) {
  const auto targets = targetsLeftToRight();
  if (targets.empty()) return;
  const auto at = std::ranges::find(targets, target());
  const auto n = static_cast<int>(targets.size());
  const int from = at == targets.end() ? (by > 0 ? -1 : 0) : static_cast<int>(at - targets.begin());
  aimAt(targets[static_cast<std::size_t>(((from + by) % n + n) % n)]);
}

void KeyAim::aimAt(const std::shared_ptr<MonsterLogic>& monster) {
  if (const auto previous = target(); previous && previous != monster) battleLogic().dropAim(previous);
  target_ = monster;
  battleLogic().aimAt(monster);
  const std::optional<engine::Vector2> point = screenPointOf(*monster);
  if (point) {
    park(*point);
  } else {
    parkedAt_ = pointerBefore_;
    parkedFrame_ = engine::Time::frameCount();
  }
}

void KeyAim::park(engine::Vector2 screen) {
  parkedAt_ = screen;
  parkedFrame_ = engine::Time::frameCount();
  engine::EventSystem::current().injectPointerMove(screen);
}

void KeyAim::confirm() {
  if (const auto monster = target()) battleLogic().aimAt(monster);
  finish();
}

void KeyAim::cancel() {
  if (const auto monster = target()) battleLogic().dropAim(monster);
  target_.reset();
  finish();
}

void KeyAim::finish() {
  CardTargetArrow* arrow = arrow_.get();
  arrow_ = {};
  if (parkedAt_) engine::EventSystem::current().injectPointerMove(pointerBefore_);
  parkedAt_.reset();
  target_.reset();
  if (!arrow) return;
  if (arrow->OnSelectFinish) arrow->OnSelectFinish();
  arrow->gameObject().SetActive(false);
}

void KeyAim::keep() {
  if (!parkedAt_) return;
  // The move set in a frame's input lands in the next frame's input (two counts on: the clock moves
  // after the input), and a later one is the mouse's.
  const bool mouseMoved = engine::Time::frameCount() >= parkedFrame_ + 2 &&
                          engine::EventSystem::current().pointerScreenPosition() != *parkedAt_;
  if (!arrow_ || !arrow_->gameObject().activeInHierarchy() || mouseMoved) {
    arrow_ = {};
    parkedAt_.reset();
    target_.reset();
    return;
  }
  const auto monster = target();
  if (!monster) return;
  battleLogic().aimAt(monster);
  // The body moved on the screen (a resized window): the pointer follows it.
  const auto point = screenPointOf(*monster);
  if (point && *point != *parkedAt_ && engine::Time::frameCount() >= parkedFrame_ + 2) park(*point);
}

}  // namespace modules::battle
