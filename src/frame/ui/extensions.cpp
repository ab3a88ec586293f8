/*
 * Resets transforms, clears children, drives toggle groups and shows objects for a limited time.
 * Both toggle helpers gather the toggles from the group's object downwards. SetActiveAsync
 * activates at once and leaves the hiding to a coroutine on the global scheduler, which must exist
 * by then.
 */
#include "frame/ui/extensions.h"

#include <cmath>

#include "frame/global_coroutine.h"

namespace kestrel::utils {

void Extensions::resetMatrix(engine::Transform& tf) {
  tf.setLocalPosition({0, 0, 0});
  tf.setLocalScale({1, 1, 1});
  tf.setLocalRotation(0);
}

void Extensions::removeAllChildren(engine::GameObject& go) {
  // The test precedes the decrement, so for three children the unsigned index runs 2, 1, 0 and an
  // empty object skips the loop.
  for (std::size_t i = go.childCount(); i-- > 0;) engine::Destroy(go.child(i));
}

void Extensions::regValueChanged(engine::ToggleGroup& tg, std::function<void(engine::Toggle*)> callback) {
  for (engine::Toggle* toggle : tg.gameObject().GetComponentsInChildren<engine::Toggle>(true)) {
    // The Ref does not keep the group alive; it lets a toggle that outlives its group skip the
    // callback.
    toggle->onValueChanged.AddListener([group = engine::Ref<engine::ToggleGroup>(&tg), callback](bool) {
      engine::ToggleGroup* g = group.get();
      if (!g) return;
      const auto on = g->ActiveToggles();
      callback(on.empty() ? nullptr : on.front());
    });
  }
}

void Extensions::NotifyToggleOn(engine::ToggleGroup& tg, int index, bool callback) {
  const auto toggles = tg.gameObject().GetComponentsInChildren<engine::Toggle>(true);
  if (index < 0 || index >= static_cast<int>(toggles.size())) return;
  engine::Toggle& chosen = *toggles[static_cast<std::size_t>(index)];
  if (callback)
    chosen.setIsOn(true);
  else
    chosen.SetIsOnWithoutNotify(true);
  tg.NotifyToggleOn(chosen, callback);
}

namespace {
engine::Routine hideLater(engine::Ref<engine::GameObject> go, double seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (auto* alive = go.get()) alive->SetActive(false);
}
}  // namespace

engine::Routine Extensions::SetActiveAsync(engine::GameObject& go, float time) {
  go.SetActive(true);
  // Truncates rather than rounds: 1.2345 seconds becomes 1.234.
  const double seconds = std::trunc(static_cast<double>(time) * 1000.0) / 1000.0;
  return kestrel::basic::GlobalCoroutine::instance->StartCoroutine(hideLater(&go, seconds));
}

}  // namespace kestrel::utils
