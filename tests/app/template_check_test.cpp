// The build's template check over the built packs: every template builds, and every child a view
// binds is there.
#include "templatecheck/template_check.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using kestrel::ui::ViewChildren;

constexpr std::string_view kWrongButton[] = {"buttons/btnStart", "buttons/btnGo"};
constexpr std::string_view kLoadingLine[] = {"txt_loading"};

}  // namespace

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
    const ViewChildren* views[] = {&c.view};
    EXPECT_EQ(templatecheck::checkStreamingAssets(CLOUDPEAK_STREAMING_ASSETS, views),
              std::vector<std::string>{c.problem});
  }
}
