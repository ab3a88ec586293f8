/*
 * Plays a two-part notice on the tip panel: a burst effect and a fading card face. The execute
 * call builds both objects, reads the timings and curves from the effect, starts one coroutine for
 * each object on the panel and returns without waiting. The coroutines hold engine::Ref and test
 * it after waiting, because an object can be destroyed in between.
 */
#include "screens/card_delete_effect_cmd.h"

#include <stdexcept>
#include <string>

#include "frame/asset_bundle_manager.h"
#include "frame/modules_manager.h"
#include "platform/scene/template.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "screens/cards/card_ui.h"
#include "uikit/params_set.h"

namespace modules::tipmanager {

namespace {

engine::Routine showAfter(engine::Ref<engine::GameObject> effect, float delay) {
  co_await engine::WaitForSeconds{delay};
  if (effect) effect->SetActive(true);
}

engine::Routine fadeCard(engine::Ref<engine::GameObject> card, engine::AnimationCurve scale,
                         engine::AnimationCurve alpha, float life) {
  // The curves are read at elapsed seconds, not at a fraction of the life. A life of 0 skips the
  // loop and destroys the card at once.
  for (double t = 0; t < life && card; t += engine::Time::deltaTime()) {
    const float s = scale.evaluate(static_cast<float>(t));
    card->transform().setLocalScale({s, s, 1});
    card->GetComponent<engine::CanvasGroup>()->alpha = alpha.evaluate(static_cast<float>(t));
    co_await engine::NextFrame{};
  }
  if (card) engine::Destroy(card.get());
}

}  // namespace

void CardDeleteEffectCmd::execute() {
  const auto pack = kestrel::basic::AssetBundleManager::getOne("battle.abd");
  TipManagerPanel* layer = panel.get();
  if (!pack || !layer) return;
  engine::PackResolver battleAssets = ModulesManager::uiResolver(pack);
  engine::GameObject* effect = engine::instantiateTemplate(kEffect, battleAssets, &layer->gameObject());
  // Hidden until showAfter turns it on.
  effect->SetActive(false);
  auto* times = effect->GetComponent<ParamsSetFloat>();
  auto* curves = effect->GetComponent<ParamsSetAnimationCurve>();
  if (!times || !curves)
    throw std::runtime_error(std::string("battle.abd: effect '") + kEffect + "' has no parameter sets");
  layer->StartCoroutine(showAfter(effect, times->getValue("effectStartTime")));
  // The life counts from now, not from when the burst appears: a start time of 0.5 and a life of 2
  // leave it visible for 1.5 seconds.
  engine::Destroy(effect, times->getValue("effectLife"));

  engine::PackResolver interfaceAssets = ModulesManager::uiResolver();
  engine::GameObject* card =
      engine::instantiateTemplate(battle::CardUI::kTemplate, interfaceAssets, &layer->gameObject());
  card->AddComponent<battle::CardUI>()->updateData(itemID);
  // fadeCard uses the CanvasGroup without a null test, so one must exist before that routine
  // starts.
  if (!card->GetComponent<engine::CanvasGroup>()) card->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  card->transform().setLocalScale({1, 1, 1});
  card->transform().setLocalPosition({0, 0, 0});
  layer->StartCoroutine(
      fadeCard(card, curves->getValue("cardScale"), curves->getValue("cardAlpha"), times->getValue("cardLife")));
}

}  // namespace modules::tipmanager
