#pragma once
// Chooses the one music track of the game, played on the scene's audio source tagged "bgSound".
// The default music (the map's) comes back whenever the map module is shown.
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

class BgSoundManager {
 public:
  static std::shared_ptr<const engine::AudioClip> defaultClip;
  static std::string lastClipName;  // name of the last music started

  // Makes `clip` the default music, plays it, and plays it again each time the map is shown.
  static void setDefaultClip(std::shared_ptr<const engine::AudioClip> clip);
  // Plays `clip` (null: the default music). Music that is already playing is not restarted.
  static void playSound(std::shared_ptr<const engine::AudioClip> clip);
  // Plays the music of that name, unless the name is empty or names the last music started.
  static void playSound(const std::string& name);
};
