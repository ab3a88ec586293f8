#pragma once
// Registers the sound and animation components that templates may hold: "AudioSource" and
// "Animation". Called once at start-up.
namespace engine {

void registerMediaComponents();

}  // namespace engine
