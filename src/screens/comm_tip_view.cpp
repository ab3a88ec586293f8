/*
 * Sizes the common tip to its text and keeps it beside the pointer. showTip stores the measured
 * widths of text and title, shows the object and places it; after that each Update calls place
 * again, so the tip follows the pointer using the stored widths.
 */
#include "screens/comm_tip_view.h"

#include <algorithm>
#include <stdexcept>

#include "frame/ui/uguiroot.h"
#include "platform/input/event_system.h"

namespace modules::tipmanager {

namespace {
// How far from the pointer the tip stands, and how close to an edge it may come before it flips.
constexpr float kPointerGap = 30;
constexpr float kEdgeMargin = 60;
}  // namespace

// Each axis is decided on its own. On a canvas 1280 wide the left limit is 60 - 640 = -580. With a
// tip 240 wide, a pointer at x 0 gives -240, so the centre goes left to -150; a pointer at x -400
// gives -640, past the limit, so the centre flips right to -250.
engine::Vector2 commTipCentre(engine::Vector2 pointer, engine::Vector2 size, engine::Vector2 canvas) {
  const float x = pointer.x - size.x < kEdgeMargin - canvas.x / 2 ? pointer.x + size.x / 2 + kPointerGap
                                                                  : pointer.x - kPointerGap - size.x / 2;
  const float y = pointer.y - size.y < kEdgeMargin - canvas.y / 2 ? pointer.y + size.y / 2 + kPointerGap
                                                                  : pointer.y - kPointerGap - size.y / 2;
  return {x, y};
}

engine::Text& CommTipView::text(Child path) const {
  engine::Text* found = getUIText(path.path());
  if (!found)
    throw std::runtime_error("common tip '" + gameObject().name + "' has no text '" + std::string(path.path()) + "'");
  return *found;
}

void CommTipView::showTip(const std::string& title, const std::string& info) {
  engine::Text& infoText = text("txt_info");
  infoText.text = info;
  // Measured after the new text is set, since the width belongs to the current text.
  infoWid = infoText.preferredWidth();
  engine::Text& titleText = text("txt_name");
  titleText.text = title;
  titleWid = titleText.preferredWidth();
  gameObject().SetActive(true);
  place();
}

void CommTipView::place() {
  engine::RectTransform* tip = gameObject().rectTransform();
  engine::Transform* parent = tip ? tip->parent() : nullptr;
  if (!parent) return;
  // With a maximum of 240, a text 500 wide gives a width of 240, but a title 300 wide raises it to
  // 300.
  tip->setSize({std::max(std::min(infoWid, tipMaxWidth), titleWid),
                text("txt_info").preferredHeight() + infoSpaceHeight});
  const engine::Vector2 pointer = parent->InverseTransformPoint(engine::EventSystem::current().pointerWorldPosition());
  const engine::Vector2 centre = commTipCentre(pointer, tip->size(), kestrel::uguihelp::UguiRoot::rootCanvasRectSize());
  tip->setLocalPosition({centre.x, centre.y, 0});
}

}  // namespace modules::tipmanager
