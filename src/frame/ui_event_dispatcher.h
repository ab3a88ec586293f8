#pragma once
// The dispatcher of the views. It only runs events forwarded by the global dispatcher; it records
// which interface object registered which listeners, so that a destroyed screen removes them all.
#include <unordered_map>
#include <utility>
#include <vector>

#include "frame/event_dispatcher.h"

namespace kestrel::basic {

class UIEventDispatcher : public EventDispatcher {
 public:
  static UIEventDispatcher& globalUIDispatcher();

  // target -> every (event name, listener) it registered here
  std::unordered_map<const void*, std::vector<std::pair<std::string, Listener>>> listeningDic;

  using EventDispatcher::AddEventListener;
  using EventDispatcher::DispatchEvent;
  using EventDispatcher::RemoveAllEventListeners;

  void AddEventListener(const std::string& eventType, const Listener& listener, bool callFirst = false) override;
  // `target`: the listening object's whole-object address (dynamic_cast<const void*> of it).
  void RemoveAllEventListeners(const void* target);
  void RemoveAllEventListeners() override;
  EventData& DispatchEvent(EventData& e) override;

  static constexpr const char* kRefusal =
      "ui事件派发器 只能接受 转发消息 不可派发\xEF\xBC\x8C调用service内方法 执行派发";
};

}  // namespace kestrel::basic
