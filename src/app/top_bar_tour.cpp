/*
 * Photographs the top bar over a fight, once in each tour language. For each language it sets
 * fixed personality values, rebuilds the bar, applies a change so that its pop-ups and the
 * hexagon's info line can be shot, then adds an elixir and shoots its action box. The run model
 * and the passport model are altered for the pictures, so their former values are saved first, put
 * back at the end and shown by one last rebuild.
 */
#include "app/top_bar_tour.h"

#include <array>
#include <string>

#include "app/tour_fight.h"
#include "data/base_data.h"
#include "frame/commands.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "rewards/drug_module.h"
#include "run/passport_module.h"
#include "run/top_info_module.h"
#include "screens/topbar/drug_view.h"
#include "screens/topbar/side6_prop.h"

namespace app {

namespace {

constexpr int kFrameLimit = 600;

// Null while the panel is missing, inactive in the hierarchy or of another type, which lets
// rebuildBar poll it as its ready test.
modules::topinfo::TopInfoPanel* bar() {
  auto* panel = ModulesManager::topInfo->getPanel();
  return panel && panel->gameObject().activeInHierarchy() ? dynamic_cast<modules::topinfo::TopInfoPanel*>(panel)
                                                          : nullptr;
}

// The bar is built again, so that it speaks the language just chosen.
void rebuildBar(engine::App& app) {
  kestrel::ui::HideViewCmd(ModuleEnum::TopInfo).execute();
  // Frames between the two commands let the hide run before the show is asked for.
  app.runFrames(2);
  kestrel::ui::ShowViewCmd(ModuleEnum::TopInfo).execute();
  // Gives up after 600 frames, so a bar that does not appear cannot hang the tour; callers check
  // bar() again for that reason.
  for (int i = 0; i < kFrameLimit && !bar(); ++i) app.runFrame();
  app.runFrames(2);
}

// Takes the first drug in file order, so the same table gives the same elixir in each language; -1
// when the table holds none.
std::int32_t firstElixir() {
  for (const auto& [id, record] : BaseData::CardBaseMap.inFileOrder())
    if (record.itemType == CardItemType::DRUG) return id;
  return -1;
}

}  // namespace

void shootTopBar(engine::App& app, std::int32_t group, const TourShot& shot) {
  modules::topinfo::TopInfoModel& run = *ModulesManager::topInfo->model;
  // A copy, since the model's own array is overwritten for each language.
  const std::array<std::int32_t, 3> personality = run.personality;
  std::string& name = ModulesManager::passport->model->streamPersonName;
  const std::string givenName = name;
  // Only an empty name is filled in; this writes through the reference into the passport model, so
  // givenName keeps the text to restore.
  if (name.empty()) name = "林清远";
  forEachLanguageOverAFight(app, group, [&](const TourLanguage& language) {
    const std::string suffix = std::string("_") + language.name;
    untilFirstHand(app);
    // Set directly and before the rebuild, so the bar starts from these values and only the
    // addPersonality below counts as a change.
    run.personality = {140, -95, 30};
    rebuildBar(app);
    ModulesManager::topInfo->logic->addPersonality({25, -15, 0});
    // The info line as the pointer over the hexagon shows it.
    modules::topinfo::Side6Prop* chart = bar() ? bar()->gameObject().GetComponentInChildren<modules::topinfo::Side6Prop>() : nullptr;
    if (chart) chart->OnPointerEnter({});
    app.advanceSeconds(0.4);
    // In English the names come out as top_bar_personality_en_1920x1080 and
    // top_bar_personality_en_1280x720.
    shootBothSizes(shot, "top_bar_personality" + suffix);
    if (chart) chart->OnPointerExit({});

    modules::drug::DrugLogic& drugs = *ModulesManager::drug->logic;
    // The box is shot only if the elixir was taken in and the bar and its drug view are found;
    // otherwise that picture is left out.
    if (drugs.addDrug(firstElixir()))
      if (modules::topinfo::TopInfoPanel* panel = bar())
        if (auto* view = panel->gameObject().Find("drugView")->GetComponent<modules::topinfo::DrugView>()) {
          app.runFrames(2);
          view->openBox(0);
          app.runFrames(2);
          shootBothSizes(shot, "top_bar_elixir_box" + suffix);
          view->closeBox();
          // Takes the elixir out again, so the next language's fight does not start with it.
          drugs.dropDrug(0);
        }
  });
  // By now the language is back at id 0, so the rebuild below shows the restored values in that
  // language.
  run.personality = personality;
  name = givenName;
  rebuildBar(app);
}

}  // namespace app
