#pragma once
// Loads a content object into its own object: a copy of `asset` with a component of the bound type,
// made once and, with sharedAssets, shared by every loader of the same asset.
#include <functional>
#include <map>
#include <string>

#include "frame/event_dispatcher.h"
#include "platform/scene/game_object.h"

namespace kestrel::ui {

// Content told when it is put into or taken out of a loader.
class IContent {
 public:
  virtual ~IContent() = default;
  virtual void onLoad() = 0;
  virtual void onUnload() = 0;
};

class ContentLoader : public engine::Component {
 public:
  using Binding = std::function<engine::Component*(engine::GameObject&)>;

  engine::Ref<engine::GameObject> asset;  // the object copied
  bool sharedAssets = false;
  engine::Ref<engine::Component> instance;
  bool destroyMode = false;
  Binding bindingType;

  static std::map<const engine::GameObject*, engine::Ref<engine::Component>> cacheSharedObjects;

  // Binds T; with an event name, the first such event unloads the content.
  template <class T>
  void regComponent(const std::string& autoUnloadEvent = {}) {
    bindingType = [](engine::GameObject& go) -> engine::Component* { return go.AddComponent<T>(); };
    listenOnce(autoUnloadEvent);
  }
  engine::Component* load(const Binding& type);
  engine::Component* load() { return load(bindingType); }
  void unload();

 protected:
  void OnDestroy() override;

 private:
  void listenOnce(const std::string& eventName);
  void onAutoUnload(kestrel::basic::EventData&) { unload(); }
  std::string autoUnloadEvent_;
};

}  // namespace kestrel::ui
