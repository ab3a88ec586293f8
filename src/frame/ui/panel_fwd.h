#pragma once
// BasePanel<> and BaseView<> are the untyped bases; BasePanel<Module> and BaseView<Module, Panel>
// add typed access to their module and panel.
namespace kestrel::ui::basic {
template <class T = void>
class BasePanel;
template <class M = void, class P = void>
class BaseView;
}  // namespace kestrel::ui::basic
