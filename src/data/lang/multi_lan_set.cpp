/*
 * Redraws a Text from its language key: OnEnable and each "LanChanged" event lead to updateView,
 * which passes the stored key and variant on to setFontAndContent.
 */
#include "data/lang/multi_lan_set.h"

#include "data/multi_language_extensions.h"
#include "frame/event_dispatcher.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"

void MultiLanSet::updateView() {
  if (msgID.empty()) return;  // a set not yet given its key
  engine::Text* text = GetComponent<engine::Text>();
  if (!text) {
    engine::Log::error("MultiLanSet on '" + gameObject().pathFrom(nullptr) + "': the object has no Text to show '" +
                       msgID + "'");
    return;
  }
  MultiLanguageExtensions::setFontAndContent(*text, msgID, indexOfArray);
}

void MultiLanSet::updateView(const std::string& id, std::int32_t index) {
  msgID = id;
  indexOfArray = index;
  updateView();
}

void MultiLanSet::onLanChanged(kestrel::basic::EventData&) { updateView(); }

namespace {
// The settings' event, spelled here: data/ sits below the settings.
constexpr const char* kLanChanged = "LanChanged";
}  // namespace

void MultiLanSet::OnEnable() {
  kestrel::basic::EventDispatcher::globalDispatcher().AddEventListener(
      kLanChanged, kestrel::basic::Listener::of(this, &MultiLanSet::onLanChanged));
  // No event reaches a disabled object, so the language may have changed since the text was last
  // drawn.
  updateView();
}

void MultiLanSet::OnDisable() {
  // Must name the same event, object and method as the add in OnEnable; change the two together.
  kestrel::basic::EventDispatcher::globalDispatcher().RemoveEventListener(
      kLanChanged, kestrel::basic::Listener::of(this, &MultiLanSet::onLanChanged));
}
