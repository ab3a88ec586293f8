/*
 * Fills frame animation components from template fields and registers a loader for each component
 * type under its name. The two movie clip loaders run the shared player loader first and then read
 * their own renderer, so fps, clips and bindings follow one format. Each clip is read through a
 * nested reader that the outer one then adopts. Names and ranges are checked clip by clip, the
 * follow-up names once the whole list is in.
 */
#include <algorithm>
#include <string>

#include "platform/scene/component_registry.h"
#include "uikit/movie_clip.h"
#include "uikit/movie_clip2.h"
#include "uikit/movie_clip_asset.h"
#include "uikit/uikit_loaders.h"

namespace {

using engine::FieldReader;

void loadClip(FieldReader& r, MovieClipVo& clip) {
  r.read("lab", clip.lab);
  if (clip.lab.empty()) r.fail("lab", "a clip needs a name");
  r.read("startFrame", clip.startFrame);
  r.read("frameLen", clip.frameLen);
  // Zero passes: a clip with a frameLen of 0 shows no frame and, unless it goes on to another
  // clip, stops at its first update.
  if (clip.startFrame < 0 || clip.frameLen < 0) r.fail("frameLen", "frames cannot be negative");
  r.read("loop", clip.loop);
  r.read("endToGoLab", clip.endToGoLab);
  r.readComponent("updateCallItem", clip.updateCallItem);
  r.readComponent("enterCallItem", clip.enterCallItem);
  r.readComponent("exitCallItem", clip.exitCallItem);
}

void loadPlayer(MovieClipPlayer& c, FieldReader& r) {
  r.read("fps", c.fps);
  if (c.fps <= 0) r.fail("fps", "must be above 0");
  r.readComponent("spritesAsset", c.spritesAsset);
  r.read("autoPlay", c.autoPlay);
  r.readComponents("playBindingChildren", c.playBindingChildren);
  nlohmann::json clips;
  r.read("clips", clips);
  // Leaves `clips` empty, for which the player's Awake makes the single clip "main".
  if (clips.is_null()) return;
  if (!clips.is_array()) r.fail("clips", "expected a list of clips");
  // Sized first: the clips' references are set into their places once the tree is complete.
  c.clips.assign(clips.size(), MovieClipVo{});
  for (std::size_t i = 0; i < clips.size(); ++i) {
    FieldReader clip = r.nested(clips[i], "clip " + std::to_string(i));
    loadClip(clip, c.clips[i]);
    r.adopt(std::move(clip));
  }
  // A separate pass, because a clip may go on to one that stands later in the list.
  for (const MovieClipVo& clip : c.clips)
    if (!clip.endToGoLab.empty() && std::none_of(c.clips.begin(), c.clips.end(),
                                                 [&](const MovieClipVo& o) { return o.lab == clip.endToGoLab; }))
      r.fail("clips", "clip '" + clip.lab + "' goes on to '" + clip.endToGoLab + "', which is no clip");
}

void loadMovieClip(MovieClip& c, FieldReader& r) {
  loadPlayer(c, r);
  r.read("spriteAssetMode", c.spriteAssetMode);
  r.readSprites("sprites", c.sprites);
  r.readComponent("spriteRenderer", c.spriteRenderer);
}

void loadMovieClip2(MovieClip2& c, FieldReader& r) {
  loadPlayer(c, r);
  r.readComponent("spriteRenderer", c.spriteRenderer);
}

void loadMovieClipAsset(MovieClipAsset& c, FieldReader& r) {
  r.readSprites("sprites", c.sprites);
  r.read("offsetPos", c.offsetPos);
}

}  // namespace

void registerMovieClipComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<MovieClip>("MovieClip", loadMovieClip);
  registry.add<MovieClip2>("MovieClip2", loadMovieClip2);
  registry.add<MovieClipAsset>("MovieClipAsset", loadMovieClipAsset);
}
