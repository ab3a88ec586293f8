// The layout of about 2,000 interface objects in nested groups: a column of 20 rows, each of 10
// cells, each a column of 9 entries with hand-given sizes; the outer column fits its content.
// One benchmark times the layout pass alone, the other a whole headless frame (updates + layout).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/app.h"
#include "platform/scene/game_object.h"
#include "platform/scene/stage.h"
#include "platform/ui/layout/content_size_fitter.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/layout_pass.h"
#include "platform/ui/layout/layout_service.h"
#include "platform/ui/layout/stack_layout_group.h"

using engine::GameObject;

namespace {

GameObject* node(const std::string& name, GameObject* parent) {
  return GameObject::create(name, parent, GameObject::Kind::Interface);
}

template <class Group>
void addGroup(GameObject* go, float spacing) {
  auto* g = go->AddComponent<Group>();
  g->spacing = spacing;
  g->padding = {4, 4, 4, 4};
  g->childForceExpandWidth = g->childForceExpandHeight = false;
}

// Returns the number of objects made.
int buildTree(GameObject* canvas) {
  int made = 1;
  GameObject* column = node("column", canvas);
  addGroup<engine::VerticalLayoutGroup>(column, 6);
  auto* fit = column->AddComponent<engine::ContentSizeFitter>();
  fit->horizontalFit = fit->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  for (int r = 0; r < 20; ++r, ++made) {
    GameObject* row = node("row" + std::to_string(r), column);
    addGroup<engine::HorizontalLayoutGroup>(row, 4);
    for (int c = 0; c < 10; ++c, ++made) {
      GameObject* cell = node("cell" + std::to_string(c), row);
      addGroup<engine::VerticalLayoutGroup>(cell, 2);
      for (int e = 0; e < 9; ++e, ++made) {
        auto* sizes = node("entry" + std::to_string(e), cell)->AddComponent<engine::LayoutElement>();
        sizes->sizes.minWidth = 20;
        sizes->sizes.preferredWidth = 40 + static_cast<float>(e);
        sizes->sizes.preferredHeight = 12;
        sizes->sizes.flexibleWidth = e % 2 == 0 ? 1.0f : 0.0f;
      }
    }
  }
  return made;
}

}  // namespace

static void LayoutPassOverTwoThousandObjects(benchmark::State& state) {
  engine::App app;
  engine::Stage& stage = engine::Stage::install(app);
  GameObject* canvas = node("canvas", nullptr);
  canvas->rectTransform()->sizeDelta = {1920, 1080};
  state.counters["objects"] = buildTree(canvas);
  engine::LayoutPass pass;
  pass.run(*canvas);  // the lists reach their size once
  for (auto _ : state) pass.run(*canvas);
  benchmark::DoNotOptimize(stage.roots().size());
}
BENCHMARK(LayoutPassOverTwoThousandObjects)->Unit(benchmark::kMicrosecond);

static void HeadlessFrameWithTwoThousandLaidOutObjects(benchmark::State& state) {
  engine::App app;
  engine::Stage& stage = engine::Stage::install(app);
  stage.addService(std::make_unique<engine::LayoutService>(stage));
  GameObject* canvas = node("canvas", nullptr);
  canvas->rectTransform()->sizeDelta = {1920, 1080};
  state.counters["objects"] = buildTree(canvas);
  app.runFrames(2);  // every component has started
  for (auto _ : state) app.runFrame();
}
BENCHMARK(HeadlessFrameWithTwoThousandLaidOutObjects)->Unit(benchmark::kMicrosecond);
