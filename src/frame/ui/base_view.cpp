/*
 * Removes a view's UI listeners, found by its whole-object address, on destruction.
 */
#include "frame/ui/base_view.h"

namespace kestrel::ui::basic {

void BaseView<void, void>::OnDestroy() { dispatcher->RemoveAllEventListeners(dynamic_cast<const void*>(this)); }

}  // namespace kestrel::ui::basic
