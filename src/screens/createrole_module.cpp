/*
 * Builds the role creation view once in the panel's Init and passes every later Show on to it.
 */
#include "screens/createrole_module.h"

#include "screens/createrole/createrole_view.h"

namespace modules::createrole {

void CreaterolePanel::Init() {
  BasePanel::Init();
  CreateroleView* view = createView<CreateroleView>(gameObject());
  view->bindButtons();
  // Stored last, so Show skips a view whose binding threw.
  view_ = view;
}

void CreaterolePanel::Show(const kestrel::basic::Args& args) {
  BasePanel::Show(args);
  if (view_) view_->Show(args);
}

void CreateroleModule::init() { RegPanel<CreaterolePanel>(); }

}  // namespace modules::createrole
