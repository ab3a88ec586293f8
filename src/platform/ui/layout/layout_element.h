#pragma once
// Sizes given by hand for one interface object; they win over what its texts, images and groups
// report (priority 1 against their 0). A negative size leaves that one to the others. With
// ignoreLayout the object is left out of its parent's layout group and placed by its own rect.
#include "platform/scene/component.h"
#include "platform/ui/layout_element.h"

namespace engine {

class LayoutElement : public Cloneable<LayoutElement>, public ILayoutElement {
 public:
  struct Sizes {
    float minWidth = -1, preferredWidth = -1, flexibleWidth = -1;
    float minHeight = -1, preferredHeight = -1, flexibleHeight = -1;
  };

  bool ignoreLayout = false;
  Sizes sizes;
  int priority = 1;

  float minWidth() const override { return sizes.minWidth; }
  float preferredWidth() const override { return sizes.preferredWidth; }
  float flexibleWidth() const override { return sizes.flexibleWidth; }
  float minHeight() const override { return sizes.minHeight; }
  float preferredHeight() const override { return sizes.preferredHeight; }
  float flexibleHeight() const override { return sizes.flexibleHeight; }
  int layoutPriority() const override { return priority; }
};

}  // namespace engine
