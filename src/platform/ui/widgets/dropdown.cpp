/*
 * Opens a temporary list of options and turns a click in it into a new value. Show finds the
 * template's item, builds a copy of the template with one item per option, and puts a full-size
 * click catcher one sorting order below it. Each item's toggle listener sets the value and calls
 * Hide, which the catcher, disabling and destruction use as well. Both temporary objects are held
 * in open_, whose list reference also tells whether the dropdown is expanded.
 */
#include "platform/ui/widgets/dropdown.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/scroll_rect.h"
#include "platform/ui/widgets/toggle.h"
#include "platform/ui/widgets/toggle_group.h"

namespace engine {

namespace {

// Catches the clicks that miss the open list, and closes it.
class DropdownBlocker : public Graphic, public IPointerClickHandler {
 public:
  Ref<Dropdown> owner;

  void draw(RenderContext&) const override {}
  void OnPointerClick(const PointerEventData&) override {
    if (Dropdown* d = owner.get()) d->Hide();
  }
};

// An object counts as below itself, so counterpart also accepts components on the item's root.
bool isBelow(const GameObject& go, const GameObject& ancestor) {
  for (const GameObject* p = &go; p; p = p->parent())
    if (p == &ancestor) return true;
  return false;
}

// The component at the place below `copy` where `ref` lies below `original`; `ref` when it lies
// elsewhere. Copies keep the references of their original, so the parts of an item copy would
// otherwise point into the template.
template <class T>
Ref<T> counterpart(const Ref<T>& ref, const GameObject& original, GameObject& copy) {
  const T* target = ref.get();
  if (!target || !isBelow(target->gameObject(), original)) return ref;
  const GameObject& at = target->gameObject();
  // The root is matched directly; deeper objects are found by their path, so the copy must still
  // have the original's names and structure.
  GameObject* match = &at == &original ? &copy : copy.Find(at.pathFrom(&original));
  T* found = match ? match->GetComponent<T>() : nullptr;
  return found ? Ref<T>(found) : ref;
}

void sortOnTop(GameObject& go, const std::string& layer, int order) {
  auto* canvas = go.GetComponent<Canvas>();
  if (!canvas) canvas = go.AddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = layer;
  canvas->sortingOrder = order;
}

}  // namespace

void Dropdown::set(int value, bool sendCallback) {
  // With three options a value of 5 becomes 2 and -1 becomes 0; without options the value is 0.
  const int v = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
  // An unchanged index returns before the caption is refreshed, so code that replaces the options
  // must call RefreshShownValue itself.
  if (v == value_) return;
  // Stored before the listeners run, so they read the new value from value().
  value_ = v;
  RefreshShownValue();
  if (sendCallback) onValueChanged.Invoke(v);
}

void Dropdown::RefreshShownValue() {
  if (!setCaption) return;
  const auto index = static_cast<std::size_t>(value_);
  // With no options the index 0 is out of range and the caption is emptied.
  setCaption(index < options.size() ? options[index].text : std::string());
}

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnPointerClick(const PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  Show();
}

void Dropdown::Show() {
  if (isExpanded() || !IsInteractable()) return;
  const GameObject* pattern = listTemplate.get();
  const Toggle* itemToggle = pattern ? pattern->GetComponentInChildren<Toggle>(true) : nullptr;
  // A Toggle on the template's root is refused because buildList needs the item's parent, inside
  // the list, as the place for the copies.
  if (!itemToggle || &itemToggle->gameObject() == pattern) {
    Log::error("dropdown '" + gameObject().pathFrom(nullptr) + "': " +
               (pattern ? "list template '" + pattern->name + "' has no item below it with a Toggle"
                        : std::string("no list template")));
    return;
  }
  GameObject* list = buildList(itemToggle->gameObject());
  open_.list = list;
  open_.blocker = buildBlocker();
}

GameObject* Dropdown::buildList(GameObject& itemPattern) {
  const GameObject& pattern = *listTemplate;
  GameObject* list = Instantiate(pattern, &gameObject());  // inactive like its template
  list->name = "Dropdown List";
  const ListSorting sorting = listSorting();
  sortOnTop(*list, sorting.layer, sorting.order);
  GameObject* copiedItem = list->Find(itemPattern.pathFrom(&pattern));
  GameObject* content = copiedItem->parent();
  // The copied pattern item stays hidden. The option items are cloned from the template's own item
  // instead, so this does not switch them off.
  copiedItem->SetActive(false);
  for (std::size_t i = 0; i < options.size(); ++i) addItem(itemPattern, *content, static_cast<int>(i));
  // The template's content holds one item; the list's grows by the others.
  if (RectTransform* box = content->rectTransform(); box && !options.empty())
    box->sizeDelta.y += itemPattern.rectTransform()->size().y * static_cast<float>(options.size() - 1);
  list->SetActive(true);
  return list;
}

void Dropdown::addItem(GameObject& itemPattern, GameObject& content, int index) {
  const OptionData& option = options[static_cast<std::size_t>(index)];
  GameObject* item = Instantiate(itemPattern, &content);
  item->name = "Item " + std::to_string(index) + ": " + option.text;
  // Items are stacked downward from the pattern's place: at a height of 30, item 2 sits 60 lower.
  // By the same measure four options make the content 90 taller.
  if (RectTransform* r = item->rectTransform()) r->anchoredPosition.y -= r->size().y * static_cast<float>(index);
  auto* toggle = item->GetComponent<Toggle>();
  // The state is set silently and before the listener is added, so building the list cannot count
  // as a pick.
  toggle->SetIsOnWithoutNotify(index == value_);
  if (Graphic* label = counterpart(itemText, itemPattern, *item).get(); label && setItemText)
    setItemText(*label, option.text);
  // The new toggle state is ignored: clicking the current option switches it off, yet setValue
  // finds no change and the list just closes. The Ref guards against a listener running after the
  // dropdown is gone.
  toggle->onValueChanged.AddListener([self = Ref<Dropdown>(this), index](bool) {
    if (Dropdown* d = self.get()) {
      d->setValue(index);
      d->Hide();
    }
  });
}

GameObject* Dropdown::buildBlocker() {
  // Climbs to the highest ancestor in an unbroken chain of RectTransforms, so the stretched
  // blocker covers that whole area and not just the dropdown.
  GameObject* root = &gameObject();
  while (root->parent() && root->parent()->rectTransform()) root = root->parent();
  GameObject* blocker = GameObject::create("Blocker", root, GameObject::Kind::Interface);
  blocker->rectTransform()->stretch();
  const ListSorting sorting = listSorting();
  sortOnTop(*blocker, sorting.layer, sorting.order - 1);
  blocker->AddComponent<DropdownBlocker>()->owner = this;
  return blocker;
}

void Dropdown::Hide() {
  Destroy(open_.list.get());
  Destroy(open_.blocker.get());
  // Cleared at once, so isExpanded is false right after Hide and Show can build a new list.
  open_.list = {};
  open_.blocker = {};
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

void Dropdown::OnDestroy() { Hide(); }

void Dropdown::remapReferences(const CloneMap& copies) {
  Selectable::remapReferences(copies);
  copies.remap(listTemplate);
  copies.remap(captionText);
  copies.remap(itemText);
}

Dropdown::ListSorting DropdownEx::listSorting() const {
  // The canvas that decides the drawing: the nearest one that sorts on its own, else the outermost.
  const Canvas* deciding = nullptr;
  // The search starts at the parent, so a canvas on the dropdown itself has no say. Inside a
  // canvas of order 20 the list gets 1020 and the blocker 1019.
  for (const GameObject* up = gameObject().parent(); up; up = up->parent())
    if (const auto* canvas = up->GetComponent<Canvas>()) {
      deciding = canvas;
      if (canvas->overrideSorting) break;
    }
  if (!deciding) return {"Default", kAboveCanvas};
  return {deciding->sortingLayerName, deciding->sortingOrder + kAboveCanvas};
}

}  // namespace engine
