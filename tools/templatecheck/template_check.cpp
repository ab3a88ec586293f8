/*
 * Compares the child paths that views declare with the trees their templates really build. One
 * pass over the built templates checks the views that match by pack and template name and
 * remembers them; a second pass over the views reports those no built template matched. Build
 * errors and view errors go into the same list.
 */
#include "templatecheck/template_check.h"

#include <set>

#include "templatecheck/built_templates.h"

namespace templatecheck {

namespace {

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

void checkView(const kestrel::ui::ViewChildren& view, const BuiltTemplate& built, std::vector<std::string>& problems) {
  const std::string where = built.pack + " template " + quoted(built.name) + ": view " + std::string(view.view);
  // An empty `at` means the view sits on the template's root; otherwise the paths below are looked
  // up from the object it names.
  const engine::GameObject* at = view.at.empty() ? &built.root : built.root.Find(view.at);
  if (!at) {
    problems.push_back(where + " sits at " + quoted(view.at) + ", which is not there");
    return;
  }
  for (std::string_view path : view.paths)
    if (!at->Find(path)) problems.push_back(where + " binds " + quoted(path) + ", which is not there");
}

}  // namespace

std::vector<std::string> checkStreamingAssets(const std::string& dir,
                                              std::span<const kestrel::ui::ViewChildren* const> views) {
  std::vector<std::string> problems;
  std::set<const kestrel::ui::ViewChildren*> seen;
  forEachBuiltTemplate(
      dir,
      [&](const BuiltTemplate& built) {
        for (const kestrel::ui::ViewChildren* view : views)
          if (view->pack == built.pack && view->templateName == built.name) {
            // Marked before the check, so a view with missing children is not reported again as
            // having no template.
            seen.insert(view);
            checkView(*view, built, problems);
          }
      },
      problems);
  // This covers a missing pack, a missing template and one that failed to build; in the last case
  // the list also holds the build error itself.
  for (const kestrel::ui::ViewChildren* view : views)
    if (!seen.contains(view))
      problems.push_back(std::string(view->pack) + " has no template " + quoted(view->templateName) +
                         " that builds, for view " + std::string(view->view));
  return problems;
}

}  // namespace templatecheck
