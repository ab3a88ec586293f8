#pragma once
// What layout groups and size fitters ask of a child: its minimum, preferred and flexible sizes.
// Texts and images answer from their content; LayoutElement overrides by hand. A negative value
// means "no opinion".
namespace engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  // Elements with a higher priority win when several on one object answer.
  virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
