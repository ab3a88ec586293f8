#pragma once
// A list that binds a data list to the child items of its object: item i shows entry i, items past
// the end get no entry. With autoCreateChildWithData the items grow to the data by copying the
// first item. Items are BaseItemRenders, either already on the children or attached by their
// registered type name (`itemType`, e.g. "CardUI").
#include <optional>
#include <string>
#include <vector>

#include "frame/event_data.h"
#include "platform/scene/component.h"
#include "uikit/base_item_render.h"

class DataGroup : public engine::Cloneable<DataGroup> {
 public:
  using Data = kestrel::basic::Args;
  using Action = BaseItemRender::ItemAction;

  std::optional<Data> array;  // none: every item gets no entry
  std::vector<engine::Ref<BaseItemRender>> views;
  std::string itemType;  // a registered BaseItemRender type, or empty
  bool autoCreateChildWithData = false;

  // Binds the items, hands them their positions, callbacks and click mode, then draws. `itemAry`,
  // when not empty, fills the slots from the first one instead of the children's items.
  DataGroup& init(std::optional<Data> data, std::string type = {}, std::vector<BaseItemRender*> itemAry = {},
                  Action selectAction = {}, Action renderAction = {}, ClickModeEnum clickMode = ClickModeEnum::NONE,
                  Action overAction = {});

  void flushData(std::optional<Data> data);
  void flushData();
  // Redraws item `index` alone: its entry, or none past the end of the data.
  void upateInIndex(int index);
  // Rebuilds `views` from the children, attaching `itemType` where it is missing.
  void addClassInChild();
  void revertViews();

  void remapReferences(const engine::CloneMap& copies) override;

 private:
  std::any entryAt(std::size_t i) const;
  void growTo(std::size_t count);
};

// The item of type `typeName` on `object`, attached when missing. Throws std::invalid_argument when
// no BaseItemRender is registered under that name.
BaseItemRender& attachItem(engine::GameObject& object, const std::string& typeName);
