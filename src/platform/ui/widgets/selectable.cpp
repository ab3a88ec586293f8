/*
 * Turns pointer flags and usability into one State and eases the target graphic's colour to match.
 * The pointer handlers and Update go through refresh, which notices a changed state and sets up
 * the fade; Update advances it and applyTint writes the colour. live_ carries the progress between
 * these calls.
 */
#include "platform/ui/widgets/selectable.h"

#include "platform/scene/game_object.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"

namespace engine {

namespace {

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color mix(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

}  // namespace

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // Starts at the widget's own object and climbs to the root, so a blocking group at any height
  // wins; a disabled CanvasGroup is skipped.
  for (const GameObject* go = &gameObject(); go; go = go->parent())
    if (const auto* group = go->GetComponent<CanvasGroup>(); group && group->enabled() && !group->interactable)
      return false;
  return true;
}

Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  // Held but dragged off, the widget falls through to Normal, and is Pressed again if the pointer
  // returns before release.
  if (live_.pointerDown && live_.pointerInside) return State::Pressed;
  if (live_.pointerInside) return State::Highlighted;
  return State::Normal;
}

Color Selectable::stateColor(State state) const {
  switch (state) {
    case State::Highlighted:
      return highlightedColor;
    case State::Pressed:
      return pressedColor;
    case State::Disabled:
      return disabledColor;
    case State::Normal:
      break;
  }
  return normalColor;
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  live_.pointerInside = true;
  refresh();
}

void Selectable::OnPointerExit(const PointerEventData&) {
  live_.pointerInside = false;
  refresh();
}

void Selectable::OnPointerDown(const PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  live_.pointerDown = true;
  refresh();
}

void Selectable::OnPointerUp(const PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  live_.pointerDown = false;
  refresh();
}

void Selectable::OnEnable() {
  live_.shownState = currentState();
  live_.fading = false;
  applyTint(stateColor(live_.shownState));
}

void Selectable::OnDisable() {
  live_.pointerInside = live_.pointerDown = false;
  live_.fading = false;
  applyTint(normalColor);
}

void Selectable::Update() {
  // Checked each frame, since interactable or a parent's group can change without a pointer event.
  refresh();
  if (!live_.fading) return;
  Time::requestFrame();
  const float t =
      fadeDuration > 0 ? clamp01(static_cast<float>((Time::time() - live_.fadeStart) / fadeDuration)) : 1.0f;
  live_.fading = t < 1;
  applyTint(mix(live_.fadeFrom, stateColor(live_.shownState), t));
}

void Selectable::refresh() {
  const State state = currentState();
  if (state == live_.shownState) return;
  live_.shownState = state;
  if (fadeDuration <= 0) {
    live_.fading = false;
    applyTint(stateColor(state));
    return;
  }
  // Starts from the tint reached so far, so a fade interrupted halfway turns without a jump.
  live_.fadeFrom = live_.tint;
  live_.fadeStart = Time::time();
  live_.fading = true;
}

void Selectable::applyTint(Color tint) {
  live_.tint = tint;
  Graphic* g = targetGraphic.get();
  if (!g) return;
  // A colour other than the last one written came from elsewhere and becomes the new base. Tinting
  // the stored base keeps tints from piling up: base 1 under 0.78 writes 0.78, and tint 1 then
  // gives 1 again.
  if (!(live_.tinted == targetGraphic) || g->color != live_.written) live_.baseColor = g->color;
  live_.tinted = targetGraphic;
  live_.written = multiply(live_.baseColor, tint);
  g->color = live_.written;
}

void Selectable::remapReferences(const CloneMap& copies) {
  copies.remap(targetGraphic);
}

}  // namespace engine
