#include "platform/scene/stage.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
Stage* gStage = nullptr;
}

Stage::Stage(Scheduler& scheduler) : scheduler_(scheduler) {
  if (gStage) throw std::logic_error("only one Stage may exist at a time");
  gStage = this;
}

Stage::~Stage() {
  // The scene goes: every object is disabled and destroyed, so views let go of their listeners.
  auto roots = roots_;
  // Walks a copy, since destroyObject() erases from roots_.
  for (const auto& r : roots) destroyObject(*r);
  roots_.clear();
  services_.clear();
  // Cleared last, so hooks run above can still use Stage::current().
  gStage = nullptr;
}

Stage& Stage::current() {
  if (!gStage) throw std::logic_error("no Stage is running");
  return *gStage;
}

Stage& Stage::install(App& app) {
  auto stage = std::make_unique<Stage>(app.scheduler());
  Stage& ref = *stage;
  app.setSystems(std::move(stage));
  return ref;
}

GameObject* Stage::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view top = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->name != top || r->isDestroyed()) continue;
    return slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
  }
  return nullptr;
}

void Stage::pollInput() {
  for (auto& s : services_) s->pollInput();
}

void Stage::update() {
  components_.insert(components_.end(), arriving_.begin(), arriving_.end());
  arriving_.clear();
  // One handle per component for the whole frame: Start, Update and LateUpdate walk the same list.
  // Components added by Start or Update join next frame (they sit in arriving_).
  frameComponents_.clear();
  // Components with nothing to do in a frame leave the list for good: they cost nothing after.
  std::erase_if(components_, [this](const std::weak_ptr<Component>& w) {
    auto c = w.lock();
    if (!c || c->idleEveryFrame()) return true;
    frameComponents_.push_back(std::move(c));
    return false;
  });
  for (const auto& c : frameComponents_) {
    if (c->wantsUpdate() && !c->started_) {
      c->started_ = true;
      c->Start();
    }
  }
  for (const auto& c : frameComponents_)
    if (c->wantsUpdate() && c->started_) c->Update();
}

void Stage::lateUpdate() {
  for (const auto& c : frameComponents_)
    if (c->wantsUpdate() && c->started_) c->LateUpdate();
  frameComponents_.clear();  // nothing is kept alive past the frame's destruction
}

void Stage::queueDestroy(const std::shared_ptr<Object>& o, double delay) {
  if (delay > 0)
    delayedDestroys_.push({scheduler_.clock().time() + delay, ++destroySeq_, o});
  else
    destroyQueue_.push_back(o);
}

void Stage::flushDestroyed() {
  const double now = scheduler_.clock().time();
  // The margin absorbs rounding: a destroy due at 2.0 also runs at 1.9999995.
  while (!delayedDestroys_.empty() && delayedDestroys_.top().at <= now + 1e-6) {
    destroyQueue_.push_back(delayedDestroys_.top().object);
    delayedDestroys_.pop();
  }
  // OnDestroy hooks may ask for more destruction: those run in this flush too.
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i)
    if (auto o = destroyQueue_[i].lock()) destroyNow(*o);
  destroyQueue_.clear();
  if (anyDestroyed_) {
    std::erase_if(components_, [](const std::weak_ptr<Component>& w) {
      auto c = w.lock();
      return !c || c->isDestroyed();
    });
    anyDestroyed_ = false;
  }
}

void Stage::destroyNow(Object& o) {
  if (o.isDestroyed()) return;
  if (auto* go = dynamic_cast<GameObject*>(&o))
    destroyObject(*go);
  else if (auto* c = dynamic_cast<Component*>(&o))
    destroyComponent(*c);
}

void Stage::destroyObject(GameObject& o) {
  if (o.isDestroyed()) return;
  // The sibling list may hold the last owner, so keep stops o from being freed by the erase below.
  auto keep = std::static_pointer_cast<GameObject>(o.shared_from_this());
  // Children go before their parent, and copies are walked because each call erases from the real
  // list.
  for (const auto& child : std::vector(o.children_)) destroyObject(*child);
  for (const auto& c : std::vector(o.components_)) destroyComponent(*c);
  o.markDestroyed();
  auto& siblings = o.siblings();
  std::erase_if(siblings, [&o](const auto& s) { return s.get() == &o; });
}

void Stage::destroyComponent(Component& c) {
  if (c.isDestroyed()) return;
  // The hook runs before the mark, so isDestroyed() is still false while it runs.
  c.runDestroy();
  c.markDestroyed();
  anyDestroyed_ = true;
  auto& list = c.owner_->components_;
  // The transform stays listed so that transform_ remains valid until the object itself is freed.
  if (&c != c.owner_->transform_) std::erase_if(list, [&c](const auto& s) { return s.get() == &c; });
}

void Stage::layout() {
  for (auto& s : services_) s->layout();
}

void Stage::render() {
  for (auto& s : services_) s->render();
}

bool Stage::drewFrame() const {
  return std::ranges::any_of(services_, [](const auto& s) { return s->drewFrame(); });
}

std::optional<double> Stage::nextDue() const {
  if (delayedDestroys_.empty()) return std::nullopt;
  return delayedDestroys_.top().at;
}

void Stage::waitForInput(double seconds) {
  for (auto& s : services_) s->waitForInput(seconds);
}

}  // namespace engine
