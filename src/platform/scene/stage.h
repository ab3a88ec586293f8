#pragma once
// The scene: owns the top-level objects, runs the components' lifecycle each frame and carries out
// destroy requests at the end of the frame. It is the app's FrameSystems; the interface, drawing
// and input layers join it as StageServices, called in the order they were added.
#include <memory>
#include <queue>
#include <string_view>
#include <vector>

#include "platform/app.h"
#include "platform/scene/game_object.h"

namespace engine {

class StageService {
 public:
  virtual ~StageService() = default;
  virtual void pollInput() {}
  virtual void layout() {}
  virtual void render() {}
  // Whether this frame's render() put a new picture on the screen.
  virtual bool drewFrame() const { return false; }
  // Waits up to `seconds` of wall time for input (the input service of a window does).
  virtual void waitForInput(double /*seconds*/) {}
};

class Stage : public FrameSystems {
 public:
  explicit Stage(Scheduler& scheduler);
  ~Stage() override;
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // The stage of the running app; throws std::logic_error when there is none.
  static Stage& current();
  // Makes a stage the app's frame systems and returns it.
  static Stage& install(App& app);

  Scheduler& scheduler() { return scheduler_; }
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
  // A top-level object by path ("gameroot/uiroot"), or null.
  GameObject* Find(std::string_view path) const;

  template <class T>
  T& addService(std::unique_ptr<T> service) {
    T& ref = *service;
    services_.push_back(std::move(service));
    return ref;
  }

  void pollInput() override;
  void update() override;
  void lateUpdate() override;
  void flushDestroyed() override;
  void layout() override;
  void render() override;
  bool drewFrame() const override;
  std::optional<double> nextDue() const override;
  void waitForInput(double seconds) override;

 private:
  friend class GameObject;
  friend class Component;
  friend void Destroy(GameObject*, double);
  friend void Destroy(Component*, double);

  void track(const std::shared_ptr<Component>& c) { arriving_.push_back(c); }
  void queueDestroy(const std::shared_ptr<Object>& o, double delay);
  void destroyNow(Object& o);
  void destroyObject(GameObject& o);
  void destroyComponent(Component& c);

  struct Timed {
    double at;
    std::uint64_t seq;
    std::weak_ptr<Object> object;
    bool operator>(const Timed& t) const { return at != t.at ? at > t.at : seq > t.seq; }
  };

  Scheduler& scheduler_;
  std::vector<std::shared_ptr<GameObject>> roots_;
  std::vector<std::weak_ptr<Component>> components_;  // lifecycle order: order of adding
  std::vector<std::weak_ptr<Component>> arriving_;    // added this frame: join at the next update
  std::vector<std::shared_ptr<Component>> frameComponents_;  // held from update to lateUpdate
  std::vector<std::weak_ptr<Object>> destroyQueue_;
  std::priority_queue<Timed, std::vector<Timed>, std::greater<>> delayedDestroys_;
  std::uint64_t destroySeq_ = 0;
  bool anyDestroyed_ = false;
  std::vector<std::unique_ptr<StageService>> services_;
};

}  // namespace engine
