// The build's template check over the built packs: every template builds, and every child a view
// binds is there.
#include "templatecheck/template_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using kestrel::ui::ViewChildren;

// The first name is in the start menu's template and the second is not. The expected problem names
// only the second, so a child that is present raises nothing.
constexpr std::string_view kWrongButton[] = {"buttons/btnStart", "buttons/btnGo"};
// Used with a view placed at "Loading", which its template lacks. The place itself is reported, in
// a single problem, and this child's name does not appear in it.
constexpr std::string_view kLoadingLine[] = {"txt_loading"};

}  // namespace

// The check returns one line per problem, so an empty list means that it passed.
TEST(TemplateCheck, TheBuiltPacksBuildAndHoldWhatTheirViewsBind) {
  EXPECT_EQ(templatecheck::checkStreamingAssets(CLOUDPEAK_STREAMING_ASSETS), std::vector<std::string>{});
}

TEST(TemplateCheck, AChildAViewBindsThatItsTemplateLacksIsNamed) {
  const struct Case {
    ViewChildren view;
    std::string problem;
  } cases[] = {
      {{"MenuView", "uires.abd", "startMenuPanel", "", kWrongButton},
       "uires.abd template 'startMenuPanel': view MenuView binds 'buttons/btnGo', which is not there"},
      {{"LoadingView", "scenes.abd", "main", "Loading", kLoadingLine},
       "scenes.abd template 'main': view LoadingView sits at 'Loading', which is not there"},
      {{"LostView", "battle.abd", "startMenuPanel", "", kWrongButton},
       "battle.abd has no template 'startMenuPanel' that builds, for view LostView"},
  };
  for (const Case& c : cases) {
    // Hands over just the one made-up view, so the result must be exactly that view's problem.
    const ViewChildren* views[] = {&c.view};
    EXPECT_EQ(templatecheck::checkStreamingAssets(CLOUDPEAK_STREAMING_ASSETS, views),
              std::vector<std::string>{c.problem});
  }
}

// The check sees only the views of the central list: a view declared anywhere in the sources and left
// off the list would go unchecked.
TEST(TemplateCheck, EveryViewChildrenDeclaredInTheSourcesIsOnTheCheckedList) {
  namespace fs = std::filesystem;
  // The sources are reached from the fixtures directory, two levels up and then into src; moving
  // either directory breaks this path.
  const fs::path sources = fs::path(CLOUDPEAK_TEST_FIXTURES) / ".." / ".." / "src";
  const auto textOf = [](const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const std::string list = textOf(sources / "app" / "view_children_list.cpp");
  // Captures the constant's name: "ViewChildren kFoo {" yields kFoo. A constant whose name does
  // not start with k, or that has no brace right after its name, is not matched.
  const std::regex declaration(R"(ViewChildren\s+(k\w+)\s*\{)");
  int declared = 0;
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    if (entry.path().extension() != ".h") continue;
    const std::string text = textOf(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
      ++declared;
      EXPECT_NE(list.find((*it)[1].str()), std::string::npos)
          << (*it)[1] << " of " << entry.path().lexically_relative(sources) << " is not in app/view_children_list.cpp";
    }
  }
  // Without this, a wrong path or a pattern that no longer fits the declarations would find
  // nothing and pass.
  EXPECT_GT(declared, 0) << "no ViewChildren found under " << sources;
}
