#pragma once
// A module's screen root whose view the screens make: they fill viewMaker() when the game is set
// up. Left empty (the rules' tests, a bare template) the panel has no view and keeps only the
// module's part.
#include <functional>

#include "frame/ui/base_panel.h"
#include "frame/ui/base_view.h"

namespace kestrel::ui::basic {

template <class M, class Self>
class ViewMadePanel : public BasePanel<M> {
 public:
  using View = BaseView<M, Self>;

  static std::function<View*(Self&)>& viewMaker() {
    static std::function<View*(Self&)> maker;
    return maker;
  }

  void Init() override {
    BasePanel<M>::Init();
    if (viewMaker()) view_ = viewMaker()(static_cast<Self&>(*this));
  }
  void Show(const kestrel::basic::Args& args) override {
    BasePanel<M>::Show(args);
    if (View* view = view_.get()) view->Show(args);
  }

 private:
  engine::Ref<View> view_;
};

}  // namespace kestrel::ui::basic
