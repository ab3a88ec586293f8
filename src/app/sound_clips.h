#pragma once
// Where the game's sounds come from: clips are looked up by name in the language pack, then the
// interface pack, then the battle pack, decoded once and kept.
namespace app {

// Makes engine::AudioSource::clipResolver look in the loaded packs.
void installClipResolver();

}  // namespace app
