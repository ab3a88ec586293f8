/*
 * Hides one list of objects at once, then lets a coroutine show them and hide the other list after
 * the wait.
 */
#include "platform/ui/widgets/delay_active.h"

namespace engine {

void DelayActive::remapReferences(const CloneMap& copies) {
  for (auto* list : {&delayActives, &delayDisActives})
    for (auto& object : *list) copies.remap(object);
}

void DelayActive::Start() {
  if (onlyOnStart) begin();
}

void DelayActive::OnEnable() {
  if (!onlyOnStart) begin();
}

void DelayActive::begin() {
  // A wait left from an earlier enabling would otherwise end early for this one.
  StopAllCoroutines();
  for (const auto& object : delayActives)
    if (object) object->SetActive(false);
  StartCoroutine(showLater(this));
}

Routine DelayActive::showLater(Ref<DelayActive> self) {
  co_await WaitForSeconds{self->time};
  // The component may be gone after the wait, so the reference is checked again.
  DelayActive* delay = self.get();
  if (!delay) co_return;
  for (const auto& object : delay->delayActives)
    if (object) object->SetActive(true);
  for (const auto& object : delay->delayDisActives)
    if (object) object->SetActive(false);
}

}  // namespace engine
