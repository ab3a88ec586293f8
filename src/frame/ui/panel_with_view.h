#pragma once
// A module's screen root that carries one view made by the screens: the rules' libraries declare the
// panel, the screens fill in its maker once (the view draws). Left empty, as in the rules' tests, the
// panel keeps its module's contract without a view.
#include <functional>

#include "frame/ui/base_panel.h"
#include "frame/ui/base_view.h"
#include "platform/scene/object.h"

namespace kestrel::ui::basic {

template <class Module, class Self>
class PanelWithView : public BasePanel<Module> {
 public:
  using View = BaseView<Module, Self>;

  static std::function<View*(Self&)>& viewMaker() {
    static std::function<View*(Self&)> maker;
    return maker;
  }

  void Init() override {
    BasePanel<Module>::Init();
    if (viewMaker()) view_ = viewMaker()(static_cast<Self&>(*this));
  }
  // Every showing starts the view again from its first page.
  void Show(const kestrel::basic::Args& args) override {
    BasePanel<Module>::Show(args);
    if (view_) view_->Show(args);
  }

 private:
  engine::Ref<View> view_;
};

}  // namespace kestrel::ui::basic
