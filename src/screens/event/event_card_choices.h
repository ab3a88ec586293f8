#pragma once
// The event's card choices on the screen's deck dialog: remove (a plain pick of the deck that may be
// cancelled), change (the picked card turns into another at once and is shown beside what it
// became; no way back) and get (a plain pick of the offered cards, which must be made). The event
// waits for the dialog: an option that ends it ends it once the dialog has closed.
namespace modules::battle {
class MyCardSelComponent;
}

namespace modules::adventure {

struct EventCardChoices {
  // Sets the event service's hooks to open `picker`; uninstall takes them away again.
  static void install(battle::MyCardSelComponent& picker);
  static void uninstall();
};

}  // namespace modules::adventure
