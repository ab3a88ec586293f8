// Synthesises the game's music and sound effects from code, so that no recording is committed:
// each recipe renders one sound and writes audio/<asset>.wav into the pack folder; music (recipes
// named bgm_*) is written as audio/<asset>.ogg, Ogg Vorbis, a fifth of its PCM or less.
// usage: sfxgen OUT_PACK_DIR RECIPE[:ASSET]...   (no recipes: every recipe)
// ASSET names the clip when it differs from the recipe.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "sfxgen/ogg_writer.h"
#include "sfxgen/recipes.h"
#include "sfxgen/wav_writer.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: sfxgen OUT_PACK_DIR [RECIPE[:ASSET]...]\n");
    return 2;
  }
  std::vector<std::pair<const sfxgen::Recipe*, std::string>> wanted;  // recipe, asset
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto colon = arg.find(':');
    const std::string name = arg.substr(0, colon);
    const sfxgen::Recipe* recipe = sfxgen::findRecipe(name);
    if (!recipe) {
      std::fprintf(stderr, "sfxgen: unknown recipe '%s'\n", name.c_str());
      return 1;
    }
    const std::string asset = colon == std::string::npos ? name : arg.substr(colon + 1);
    if (asset.empty()) {
      std::fprintf(stderr, "sfxgen: '%s' names no asset\n", arg.c_str());
      return 1;
    }
    wanted.emplace_back(recipe, asset);
  }
  if (wanted.empty())
    for (const auto& r : sfxgen::recipes()) wanted.emplace_back(&r, std::string(r.name));
  try {
    const std::filesystem::path audio = std::filesystem::path(argv[1]) / "audio";
    std::filesystem::create_directories(audio);
    for (const auto& [recipe, asset] : wanted) {
      const sfxgen::Sound sound = recipe->render();
      if (recipe->name.starts_with("bgm_"))
        sfxgen::writeSoundFile(audio / (asset + ".ogg"), sfxgen::encodeOgg(sound));
      else
        sfxgen::writeWav(audio / (asset + ".wav"), sound);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sfxgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
