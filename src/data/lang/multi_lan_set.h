#pragma once
// Localises a fixed interface text of a template: each time its object is enabled, and on every
// "LanChanged" while it is, the object's Text shows the current language's text of `msgID` in the
// current language pack's font, so a language chosen shows at once on every open screen.
#include <cstdint>
#include <string>

#include "frame/event_data.h"
#include "platform/scene/component.h"

class MultiLanSet : public engine::Cloneable<MultiLanSet> {
 public:
  std::string msgID;              // the language key
  std::int32_t indexOfArray = 0;  // which variant; -1 = a random one

  // Shows the text; nothing while msgID is empty. An object without a Text is an error naming it.
  void updateView();
  // Shows another key (and variant) from now on.
  void updateView(const std::string& id, std::int32_t index);
  // For a listener of a language change; shows the text again.
  void onLanChanged(kestrel::basic::EventData& e);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
