/*
 * Puts the text of the stored key on the object's Text when the component is enabled, given
 * another key or told of a language change.
 */
#include "data/lang/multi_lan_set.h"

#include "data/multi_language_extensions.h"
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

// Storing the key first makes later enables and language events repeat it.
void MultiLanSet::updateView(const std::string& id, std::int32_t index) {
  msgID = id;
  indexOfArray = index;
  updateView();
}

void MultiLanSet::onLanChanged(kestrel::basic::EventData&) { updateView(); }

void MultiLanSet::OnEnable() { updateView(); }
