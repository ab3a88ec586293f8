/*
 * Reads the fields of the list components from template data and registers each loader with its
 * component under the name templates use. The loaders run later, when a template is read. The
 * DataGroup loader then looks its item type up in the same registry, so that type must be
 * registered by that time.
 */
#include "platform/scene/component_registry.h"
#include "uikit/base_item_render.h"
#include "uikit/data_group.h"
#include "uikit/object_list.h"
#include "uikit/scroll_view_content_drag.h"
#include "uikit/uikit_loaders.h"
#include "uikit/ui_scroll_one.h"

namespace {

using engine::FieldReader;

void loadBaseItemRender(BaseItemRender& c, FieldReader& r) {
  r.read("index", c.index);
  // Templates give the mode by name, so a new ClickModeEnum value needs an entry here before a
  // template can use it.
  r.readEnum("clickMode", c.clickMode,
             {{"NONE", ClickModeEnum::NONE},
              {"CLICK", ClickModeEnum::CLICK},
              {"TOGGLE", ClickModeEnum::TOGGLE},
              {"PRESS", ClickModeEnum::PRESS}});
}

void loadDataGroup(DataGroup& c, FieldReader& r) {
  r.read("itemType", c.itemType);
  // Checked now, so that a misspelt type fails with its template and not when a screen binds data.
  if (!c.itemType.empty()) {
    // Builds a throwaway instance just to test its type, so an item type's constructor also runs
    // while templates load. An empty itemType skips the check, as the group then uses the items
    // already on its children.
    const auto* entry = engine::ComponentRegistry::instance().find(c.itemType);
    if (!entry || !dynamic_cast<BaseItemRender*>(entry->make().get()))
      r.fail("itemType", "'" + c.itemType + "' is no registered list item");
  }
  r.read("autoCreateChildWithData", c.autoCreateChildWithData);
}

void loadUIScrollOne(UIScrollOne& c, FieldReader& r) {
  r.readComponent("item", c.item);
  r.readObject("btnNext", c.btnNext);
  r.readObject("btnPrev", c.btnPrev);
}

void loadScrollViewContentDrag(ScrollViewContentDrag& c, FieldReader& r) { r.readComponent("DragScorll", c.DragScorll); }

void loadObjectList(ObjectList& c, FieldReader& r) { r.readObjects("items", c.items); }

}  // namespace

void registerListComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  // These names also serve as itemType values, so a DataGroup can attach a plain BaseItemRender to
  // its children.
  registry.add<BaseItemRender>("BaseItemRender", loadBaseItemRender);
  registry.add<DataGroup>("DataGroup", loadDataGroup);
  registry.add<UIScrollOne>("UIScrollOne", loadUIScrollOne);
  registry.add<ScrollViewContentDrag>("ScrollViewContentDrag", loadScrollViewContentDrag);
  registry.add<ObjectList>("ObjectList", loadObjectList);
}
