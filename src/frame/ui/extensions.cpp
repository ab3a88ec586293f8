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
  for (std::size_t i = go.childCount(); i-- > 0;) engine::Destroy(go.child(i));
}

namespace {
engine::Routine hideLater(engine::Ref<engine::GameObject> go, double seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (auto* alive = go.get()) alive->SetActive(false);
}
}  // namespace

engine::Routine Extensions::SetActiveAsync(engine::GameObject& go, float time) {
  go.SetActive(true);
  const double seconds = std::trunc(static_cast<double>(time) * 1000.0) / 1000.0;
  return kestrel::basic::GlobalCoroutine::instance->StartCoroutine(hideLater(&go, seconds));
}

}  // namespace kestrel::utils
