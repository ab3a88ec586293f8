#pragma once
// The children a view finds by path, declared once beside the view: the template it is built on,
// where in it the view sits and every path below that it binds. The view names a child only as a
// ViewChild, which compiles only for a declared path, so the declaration cannot miss one; the build's
// template check (tools/templatecheck) builds each template and fails when a declared path is not there.
#include <span>
#include <string_view>

#include "platform/scene/game_object.h"

namespace kestrel::ui {

struct ViewChildren {
  std::string_view view;  // the view's class, for messages
  std::string_view pack;  // "uires.abd"
  std::string_view templateName;
  std::string_view at;                      // the view's object: a path from the template's root, "" for the root
  std::span<const std::string_view> paths;  // from the view's object

  constexpr bool declares(std::string_view path) const {
    for (std::string_view declared : paths)
      if (declared == path) return true;
    return false;
  }
};

// A path that `Children` declares; any other text is a compile error.
template <const ViewChildren& Children>
class ViewChild {
 public:
  consteval ViewChild(const char* path) : path_(path) {  // NOLINT: written as a plain text at the call
    if (!Children.declares(path_)) throw "the view's ViewChildren do not declare this path";
  }
  constexpr std::string_view path() const { return path_; }
  engine::GameObject* findIn(const engine::GameObject& view) const { return view.Find(path_); }

 private:
  std::string_view path_;
};

}  // namespace kestrel::ui
