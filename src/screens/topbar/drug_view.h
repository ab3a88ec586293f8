#pragma once
// The elixir slots of the top bar and their action box ("dragTip"): a click on a filled slot opens
// the box under it with the elixir's name and text; "btn_use" drinks it (only on the hero's turn of
// a fight: otherwise the button is off under its mask), "btn_drop" throws it away, and a click on
// the box itself closes it.
#include <cstddef>

#include "frame/event_data.h"
#include "frame/ui/base_view.h"
#include "rewards/drug_module.h"
#include "run/top_info_module.h"
#include "uikit/data_group.h"

namespace modules::topinfo {

class DrugView : public kestrel::ui::basic::BaseView<drug::DrugModule, TopInfoPanel> {
 public:
  engine::Ref<engine::GameObject> dragTip;
  engine::Ref<DataGroup> drugDg;
  int opIndex = -1;

  // Binds the slots, the box and "DrugDataChange"; `panel` is the bar's root.
  void setUp(engine::GameObject& panel);
  // The slot `index` as the player clicks it; an empty slot does nothing.
  void openBox(int index);
  void closeBox();
  // The hero's turn of a fight is on, when an elixir may be drunk.
  static bool canUseNow();

 protected:
  // While the box is open its use button follows the turn.
  void Update() override;

 private:
  void onDrugDataChange(kestrel::basic::EventData&);
  void redraw();
  void useDrug();
  void dropDrug();
  void showUsable();
};

}  // namespace modules::topinfo
