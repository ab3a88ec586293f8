#pragma once
// Helpers of the pack tests: a scratch folder per test, tiny pictures written with SDL, and the
// fixture packs under tests/fixtures/packs built into the scratch folder.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/math.h"
#include "platform/pack/pack_builder.h"

namespace packtest {

namespace fs = std::filesystem;

inline const fs::path& fixturePacks() {
  static const fs::path dir = fs::path(__FILE__).parent_path().parent_path() / "fixtures" / "packs";
  return dir;
}

// Removed with everything in it when the test ends.
class ScratchDir {
 public:
  ScratchDir() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "cloudpeak_pack_" + std::string(test->test_suite_name()) + "_" + test->name() + "_" +
                       std::to_string(::getpid());
    for (char& c : name)
      if (c == '/' || c == ' ') c = '_';  // parameterised test names
    path_ = fs::temp_directory_path() / name;
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~ScratchDir() { fs::remove_all(path_); }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& rel) const { return path_ / rel; }

 private:
  fs::path path_;
};

inline void writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

inline Uint32 rgba(const SDL_Surface* s, engine::Color c) {
  const auto byte = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
  return SDL_MapRGBA(s->format, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// A w x h picture filled with `fill`; `marks` colour single pixels (x, y from the top-left).
inline void writePng(const fs::path& path, int w, int h, engine::Color fill,
                     std::initializer_list<std::tuple<int, int, engine::Color>> marks = {}) {
  fs::create_directories(path.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  SDL_FillRect(s, nullptr, rgba(s, fill));
  for (const auto& [x, y, c] : marks) {
    SDL_Rect r{x, y, 1, 1};
    SDL_FillRect(s, &r, rgba(s, c));
  }
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

// The colour of one pixel of an RGBA32 surface.
inline engine::Color pixel(const SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

inline const engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

// Copies fixture pack `name` into `work`/src/<name>, adds its pictures and builds
// `out`/<name>.abd; returns the pack file.
inline fs::path buildFixturePack(const std::string& name, const fs::path& work, const fs::path& out) {
  const fs::path src = work / "src" / name;
  fs::create_directories(src);
  fs::copy(fixturePacks() / name, src, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  if (name == "base") {
    writePng(src / "art/ui/frame.png", 16, 8, kRed, {{0, 0, kWhite}});
    // Sprite sheet: two 8x8 icons above one 16x8 strip; each icon marks its top-left pixel.
    writePng(src / "art/cards/icons.png", 16, 16, kGreen, {{0, 0, kWhite}, {8, 0, kBlue}});
  } else if (name == "lang") {
    writePng(src / "art/frame.png", 16, 8, kBlue);
  }
  const fs::path file = out / (name + ".abd");
  engine::buildPack(src, file);
  return file;
}

}  // namespace packtest
