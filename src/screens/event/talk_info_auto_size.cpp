/*
 * Fits a talk line's plate to its words. Awake notes the starting positions and padding, and fit
 * works from those notes instead of the current position, so repeated calls in one frame do not
 * add up the shift.
 */
#include "screens/event/talk_info_auto_size.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/text.h"

namespace modules::adventure {

void TalkInfoAutoSize::Awake() {
  textX0_ = gameObject().rectTransform()->anchoredPosition.x;
  if (engine::GameObject* parent = gameObject().parent()) {
    parentX0_ = parent->rectTransform()->anchoredPosition.x;
    if (const auto* layout = GetComponent<engine::LayoutElement>())
      padding_ = std::max(0.0f, parent->rectTransform()->sizeDelta.x - layout->sizes.preferredWidth);
  }
}

void TalkInfoAutoSize::fit() {
  auto* text = GetComponent<engine::Text>();
  auto* layout = GetComponent<engine::LayoutElement>();
  engine::GameObject* parent = gameObject().parent();
  if (!text || !layout || !parent) return;
  const float room = layout->sizes.preferredWidth;
  const float width = text->preferredWidth();
  const bool wraps = width > room;
  text->horizontalOverflow = wraps ? engine::HorizontalWrapMode::Wrap : engine::HorizontalWrapMode::Overflow;
  layout->setEnabled(wraps);
  // With room for 400 and a text 200 wide the plate moves by -100, or by +100 with sizeAlignRight;
  // its width becomes 200 plus the padding. A wrapped line keeps its starting place.
  const float shift = wraps ? 0 : (width - room) * 0.5f * (sizeAlignRight ? -1 : 1);
  gameObject().rectTransform()->anchoredPosition.x = textX0_;
  engine::RectTransform& plate = *parent->rectTransform();
  plate.anchoredPosition.x = parentX0_ + shift;
  plate.sizeDelta.x = (wraps ? room : width) + padding_;
}

}  // namespace modules::adventure
