/*
 * Start() looks for the stored key first, so an overlay skipped earlier deactivates itself without
 * connecting its button; otherwise it stays up until skip() writes that key.
 */
#include "screens/menus/help_canvas.h"

#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/scene/game_object.h"
#include "platform/ui/widgets/button.h"

namespace modules::menus {

void HelpCanvas::Start() {
  if (engine::PlayerPrefs::HasKey(storeKey())) {
    gameObject().SetActive(false);
    return;
  }
  engine::GameObject* skipButton = Child("btnSkip").findIn(gameObject());
  auto* button = skipButton ? skipButton->GetComponent<engine::Button>() : nullptr;
  if (!button) {
    engine::Log::error("help '" + gameObject().pathFrom(nullptr) + "' has no button 'btnSkip'");
    return;
  }
  // The listener tests its Ref first, so a click that outlives this component does nothing.
  button->onClick.AddListener([self = engine::Ref<HelpCanvas>(this)] {
    if (self) self->skip();
  });
}

void HelpCanvas::skip() {
  engine::PlayerPrefs::SetInt(storeKey(), 1);
  engine::PlayerPrefs::Save();
  gameObject().SetActive(false);
}

}  // namespace modules::menus
