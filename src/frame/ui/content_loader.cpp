/*
 * Copies an asset under the loader, binds a component to the copy and tells it when it is loaded
 * or unloaded. With sharedAssets the component stays in a static map keyed by the source object,
 * so one copy moves from loader to loader. Unloading destroys the copy or just deactivates the
 * loader's own object, depending on destroyMode.
 */
#include "frame/ui/content_loader.h"

namespace kestrel::ui {

using kestrel::basic::EventDispatcher;
using kestrel::basic::Listener;

std::map<const engine::GameObject*, engine::Ref<engine::Component>> ContentLoader::cacheSharedObjects;

void ContentLoader::listenOnce(const std::string& eventName) {
  if (eventName.empty()) return;
  autoUnloadEvent_ = eventName;
  EventDispatcher::globalDispatcher().AddEventListenerOnce(eventName, Listener::of(this, &ContentLoader::onAutoUnload));
}

engine::Component* ContentLoader::load(const Binding& type) {
  engine::GameObject* original = asset.get();
  if (!original || !type) return nullptr;
  engine::Component* content = nullptr;
  if (sharedAssets) {
    if (auto it = cacheSharedObjects.find(original); it != cacheSharedObjects.end()) content = it->second.get();
    // Content already under this loader is returned as it is, with no second onLoad.
    if (content && content->gameObject().parent() == &gameObject()) return content;
  }
  // Also reached when the cached component has been destroyed; the new copy then replaces the dead
  // entry.
  if (!content) {
    engine::GameObject* copy = engine::Instantiate(*original, &gameObject());
    content = type(*copy);
    if (sharedAssets) cacheSharedObjects[original] = content;
  }
  instance = content;
  engine::GameObject& go = content->gameObject();
  go.SetParent(&gameObject());
  if (!destroyMode) gameObject().SetActive(true);
  go.transform().setLocalScale({1, 1, 1});
  if (auto* c = dynamic_cast<IContent*>(content)) c->onLoad();
  return content;
}

void ContentLoader::unload() {
  if (sharedAssets) destroyMode = false;  // shared content outlives its loader
  engine::Component* content = instance.get();
  if (auto* c = dynamic_cast<IContent*>(content)) c->onUnload();
  if (destroyMode) {
    if (content) engine::Destroy(&content->gameObject());
  } else {
    gameObject().SetActive(false);
  }
}

void ContentLoader::OnDestroy() {
  // The one-time listener may still be waiting and would otherwise call into a destroyed loader.
  if (!autoUnloadEvent_.empty())
    EventDispatcher::globalDispatcher().RemoveEventListener(autoUnloadEvent_,
                                                            Listener::of(this, &ContentLoader::onAutoUnload));
}

}  // namespace kestrel::ui
