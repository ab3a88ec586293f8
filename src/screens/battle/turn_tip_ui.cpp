#include "screens/battle/turn_tip_ui.h"

#include <stdexcept>
#include <string>

#include "platform/time.h"

namespace modules::battle {

void TurnTipUI::PlayWithState(StateEnum state) {
  // Game time, so the speed setting shortens the banner with the rest of the fight.
  hideAt_ = engine::Time::time() + kShowSeconds;
  gameObject().SetActive(true);
  for (const Child& item : items) {
    engine::GameObject* picture = item.findIn(gameObject());
    if (!picture)
      throw std::runtime_error("turn banner '" + gameObject().name + "' has no picture '" + std::string(item.path()) + "'");
    picture->SetActive(false);
  }
  items[static_cast<std::size_t>(state)].findIn(gameObject())->SetActive(true);
}

void TurnTipUI::Update() {
  if (engine::Time::time() >= hideAt_ - 1e-6) gameObject().SetActive(false);
}

}  // namespace modules::battle
