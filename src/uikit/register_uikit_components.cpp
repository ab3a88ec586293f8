/*
 * Runs the toolkit's registration functions, one for each group of components, in one call.
 */
#include "uikit/register_uikit_components.h"

#include "uikit/uikit_loaders.h"

void registerUikitComponents() {
  registerTweenComponents();
  registerSoundComponents();
  registerParamsSetComponents();
  registerListComponents();
  registerMovieClipComponents();
  registerWidgetComponents();
}
