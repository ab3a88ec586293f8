#pragma once
// Every look a card face has, laid out on the screen: a face of each kind and quality the card table
// holds at hand scale, and below them a card not yet obtained, an all-energy card, the green and the
// red glow, and the longest description magnified as in the hand and at full size. For the
// screenshot tour and the face's test, so that what is looked at is what is tested.
#include "platform/scene/game_object.h"

namespace modules::battle {

// Builds the faces under a new object "cardFaces" stretched over `parent` and returns it. The
// progress's obtained cards are as they were afterwards.
engine::GameObject& showCardFaceGallery(engine::GameObject& parent);

}  // namespace modules::battle
