// Frame animations from templates: which sprite shows at which frame of game time, how clips end,
// follow on, loop and restart, and what they run on entering and leaving.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "uikit/curve_move.h"
#include "uikit/movie_clip.h"
#include "uikit/movie_clip2.h"
#include "uikit_fixture.h"

namespace {

using engine::GameObject;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Writes its name to a shared list when run.
class NoteCmd : public engine::Cloneable<NoteCmd, CommandComponent> {
 public:
  // Stays null on an object built from a template until the test sets it, and execute then writes
  // nothing. Tests must set it before the first frame, or the command of the first clip goes
  // unnoticed.
  std::vector<std::string>* notes = nullptr;
  void execute() override {
    if (notes) notes->push_back(gameObject().name);
  }
};

class MovieClipTest : public uikit_test::UikitTest {
 protected:
  MovieClipTest() {
    engine::ComponentRegistry::instance().add<NoteCmd>("NoteCmd", [](NoteCmd&, engine::FieldReader&) {});
    // f0..f5 are six places on one sheet; "f1again" is f1's place cut a second time.
    for (int i = 0; i < 6; ++i) cut("f" + std::to_string(i), i);
    cut("f1again", 1);
  }

  // Registers one 16 by 16 piece of the shared sheet under a name templates can use. Place 2, for
  // example, starts at x = 32. All sprites share the same pixels, so only the rectangle tells one
  // place from another.
  void cut(const std::string& name, int place) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    s->pixels = sheet;
    s->rect = {static_cast<float>(place * 16), 0, 16, 16};
    assets.sprites[name] = s;
  }

  // An interface object with an Image and the MovieClip of `fields`.
  MovieClip& clip(json fields) {
    // `fields` is taken by value, so adding the type leaves the caller's table as it was. Each
    // call replaces the template "fx" and builds a new object from it at once; bad fields throw
    // from that build.
    fields["type"] = "MovieClip";
    assets.templates["fx"] = {{"rect", "center"},
                              {"components", json::array({{{"type", "Image"}}, fields})}};
    return *engine::instantiateTemplate("fx", assets)->GetComponent<MovieClip>();
  }

  // Expects an Image on the same object, which clip() puts there, and reads what is drawn and not
  // what the clip believes it is playing.
  static std::string shown(const MovieClip& c) {
    const auto* image = c.gameObject().GetComponent<engine::Image>();
    return image->sprite ? image->sprite->name : "none";
  }
  static std::string lab(const MovieClipPlayer& c) { return c.currentClip() ? c.currentClip()->lab : "none"; }

  // The sprite after each of `counts` frames (at 60 frames a second, two frames per picture at 30).
  std::vector<std::string> film(const MovieClip& c, int frames) {
    // Each frame is run before the sprite is read, so the first entry is the picture after one
    // frame. Time moves on for the other objects of the test too.
    std::vector<std::string> out;
    for (int i = 0; i < frames; ++i) {
      app.runFrame();
      out.push_back(shown(c));
    }
    return out;
  }

  // Six places of 16 pixels make the width of 96. SDL_FreeSurface is given as the deleter, so the
  // surface is freed through the pointer and needs no call in a destructor.
  engine::SurfacePtr sheet{SDL_CreateRGBSurfaceWithFormat(0, 96, 16, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
};

TEST_F(MovieClipTest, WithoutClipsAllSpritesPlayOnceAt30FramesASecondAndTheLastStays) {
  MovieClip& c = clip({{"sprites", {"f0", "f1", "f2"}}});
  // Without a clip table one clip named "main" is made that covers the whole sprite list and
  // starts by itself. Three pictures of two frames each take 6 frames, and f2 then stays for
  // frames 7 and 8.
  EXPECT_EQ(c.autoPlay, "main");
  ASSERT_EQ(c.clips.size(), 1u);
  EXPECT_EQ(c.clips[0].frameLen, 3);
  EXPECT_THAT(film(c, 8), ElementsAre("f0", "f0", "f1", "f1", "f2", "f2", "f2", "f2"));
  EXPECT_FALSE(c.isPlaying);

  // With no sprites either the clip is empty: it ends at once and draws nothing.
  MovieClip& bare = clip(json::object());
  EXPECT_THAT(film(bare, 2), ElementsAre("none", "none"));
  EXPECT_FALSE(bare.isPlaying);
}

TEST_F(MovieClipTest, ClipsEndLoopOrGoOnToTheirFollowUp) {
  MovieClip& c = clip({{"sprites", {"f0", "f1", "f2", "f3", "f4"}},
                       {"autoPlay", "open"},
                       {"clips",
                        {{{"lab", "open"}, {"startFrame", 0}, {"frameLen", 2}, {"endToGoLab", "idle"}},
                         {{"lab", "idle"}, {"startFrame", 3}, {"frameLen", 2}, {"loop", true}}}}});
  // startFrame is an index into the sprite list: "open" shows 0 and 1, "idle" shows 3 and 4, so f2
  // never appears. "open" takes 4 frames, and "idle" follows without a gap and repeats every 4
  // frames.
  EXPECT_THAT(film(c, 12), ElementsAre("f0", "f0", "f1", "f1", "f3", "f3", "f4", "f4", "f3", "f3", "f4", "f4"));
  EXPECT_EQ(lab(c), "idle");
  EXPECT_TRUE(c.isPlaying);

  // Frames past the end of the sprite list clear the picture.
  MovieClip& past = clip({{"sprites", {"f0", "f1"}}, {"autoPlay", "long"},
                          {"clips", {{{"lab", "long"}, {"startFrame", 1}, {"frameLen", 3}}}}});
  // The clip asks for sprites 1, 2 and 3 of a list that has only 0 and 1. Its first picture is f1
  // for two frames, and the other two are empty for four.
  EXPECT_THAT(film(past, 6), ElementsAre("f1", "f1", "none", "none", "none", "none"));
}

TEST_F(MovieClipTest, TheSamePlaceOnTheSameSheetIsNotShownAgain) {
  MovieClip& c = clip({{"sprites", {"f1", "f1again", "f2"}}});
  app.runFrame();
  const auto* image = c.gameObject().GetComponent<engine::Image>();
  // f1 and f1again are two Sprite objects with the same sheet and rectangle. Comparing the
  // pointers shows that the second was never assigned.
  const engine::Sprite* first = image->sprite.get();
  // One frame and three more make four, which covers the time of both f1 and f1again. The next two
  // frames belong to f2.
  app.runFrames(3);
  EXPECT_EQ(image->sprite.get(), first) << "f1again shows the same picture as f1";
  app.runFrames(2);
  EXPECT_EQ(shown(c), "f2");
}

TEST_F(MovieClipTest, PlayingTheRunningClipAgainRestartsItFromTheSameStartPosition) {
  assets.templates["walker"] = json::parse(R"({"rect": "center", "components": [{"type": "Image"},
      {"type": "CurveMove", "dir": [1, 0, 0], "move": [[0, 0, 1, 1], [1, 1, 1, 1]]},
      {"type": "MovieClip", "sprites": ["f0", "f1", "f2", "f3"], "fps": 10, "autoPlay": "walk",
       "clips": [{"lab": "walk", "frameLen": 4, "loop": true, "updateCallItem": ""},
                 {"lab": "rest", "startFrame": 3, "frameLen": 1, "loop": true}]}]})");
  GameObject* walker = engine::instantiateTemplate("walker", assets);
  auto& c = *walker->GetComponent<MovieClip>();
  // The first frame shows the clip at time 0, so 13 frames pass 12/60 = 0.2 s. Four pictures at 10
  // a second last 0.4 s, and the straight curve puts x at half of `dir`.
  app.runFrames(13);  // 0.2 s of a 0.4 s walk: halfway
  EXPECT_NEAR(walker->transform().position().x, 0.5f, 1e-3f);

  // The walker stands at 0.5 by now. Were that taken as the new start, each restart of a running
  // clip would carry the object further along.
  c.Play("walk");
  EXPECT_NEAR(c.actInitPos.x, 0.0f, 1e-6f) << "the start position stays";
  app.runFrame();
  // One frame into the restarted walk x is (1/60) / 0.4, about 0.042, counted from the old start
  // and not from 0.5.
  EXPECT_NEAR(walker->transform().position().x, 1 / 60.0f / 0.4f, 1e-3f) << "the walk starts over";

  app.runFrames(12);
  // A different clip takes the current position as its start, so the change causes no jump back to
  // where the walk began.
  c.Play("rest");
  EXPECT_NEAR(c.actInitPos.x, walker->transform().position().x, 1e-6f) << "another clip starts from here";
}

TEST_F(MovieClipTest, EnteringAndLeavingClipsRunTheirCommandsAndCallbacksAndBoundAnimationsFollow) {
  std::vector<std::string> notes;
  assets.templates["pair"] = json::parse(R"({"rect": "center", "components": [{"type": "Image"},
      {"type": "MovieClip", "sprites": ["f0", "f1"], "playBindingChildren": ["shadow"],
       "clips": [{"lab": "a", "frameLen": 1, "enterCallItem": "enterA", "exitCallItem": "exitA"},
                 {"lab": "b", "startFrame": 1, "frameLen": 1}]}],
    "children": [{"name": "enterA", "components": [{"type": "NoteCmd"}]},
                 {"name": "exitA", "components": [{"type": "NoteCmd"}]},
                 {"name": "shadow", "components": [{"type": "Image"}, {"type": "MovieClip", "sprites": ["f4", "f5"],
                  "clips": [{"lab": "a", "frameLen": 1}, {"lab": "b", "startFrame": 1, "frameLen": 1}]}]}]})");
  GameObject* pair = engine::instantiateTemplate("pair", assets);
  // The commands came from the template without a list to write to, so they get it here, before
  // any clip is entered.
  for (const char* name : {"enterA", "exitA"}) pair->Find(name)->GetComponent<NoteCmd>()->notes = &notes;
  auto& c = *pair->GetComponent<MovieClip>();
  auto& shadow = *pair->Find("shadow")->GetComponent<MovieClip>();

  c.Play("a");  // before the first frame: only remembered
  EXPECT_EQ(c.autoPlay, "a");
  EXPECT_TRUE(notes.empty());
  app.runFrame();
  EXPECT_THAT(notes, ElementsAre("enterA"));
  // Leaving "a" runs this callback first and the exit command after it, as the order of the notes
  // below shows.
  c.clips[0].exitAction = [&] { notes.push_back("left a"); };
  c.Play("b");
  app.runFrame();
  EXPECT_THAT(notes, ElementsAre("enterA", "left a", "exitA"));
  EXPECT_EQ(shown(c), "f1");
  // The shadow was never told to play anything itself; it follows because it is bound to the first
  // animation, and uses its own clip of the same name.
  EXPECT_EQ(lab(shadow), "b");
  EXPECT_EQ(shown(shadow), "f5");

  engine::Log::Capture log;
  c.Play("nothing");
  EXPECT_FALSE(c.isPlaying);
  // The shadow's message comes first, so bound animations are played before the animation's own
  // clip is looked up. An unknown name also stops the one that was playing.
  EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("on 'pair/shadow': no clip 'nothing'"),
                                        HasSubstr("on 'pair': no clip 'nothing'")));
}

TEST_F(MovieClipTest, AnimationsBoundInARingPlayEachNameOnce) {
  int entered = 0;
  assets.templates["ring"] = json::parse(R"({"rect": "center", "components": [{"type": "Image"},
      {"type": "MovieClip", "sprites": ["f0"], "playBindingChildren": ["twin"]}],
    "children": [{"name": "twin", "components": [{"type": "Image"},
                  {"type": "MovieClip", "sprites": ["f1"], "playBindingChildren": [""]}]}]})");
  GameObject* ring = engine::instantiateTemplate("ring", assets);
  app.runFrame();
  auto& twin = *ring->Find("twin")->GetComponent<MovieClip>();
  // Set only after the first frame, so the clip that starts by itself isn't counted. The single
  // entry then comes from the Play call below, and a name sent round the ring again would raise
  // the count.
  twin.clips[0].enterAction = [&] { ++entered; };
  ring->GetComponent<MovieClip>()->Play("main");
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(lab(twin), "main");
}

TEST_F(MovieClipTest, ADelayedPlayReplacesTheOneStillWaiting) {
  MovieClip& c = clip({{"sprites", {"f0", "f1", "f2"}},
                       {"clips",
                        {{{"lab", "a"}, {"frameLen", 1}, {"loop", true}},
                         {{"lab", "b"}, {"startFrame", 1}, {"frameLen", 1}, {"loop", true}},
                         {{"lab", "c"}, {"startFrame", 2}, {"frameLen", 1}, {"loop", true}}}},
                       {"autoPlay", "a"}});
  app.runFrame();
  // "b" would be due at 0.5 s. At 0.25 s "c" takes its place and is due at 0.75 s. The check at
  // 0.65 s is past the time of "b" and still finds "a"; at 0.85 s "c" is playing.
  c.Play("b", 0.5);
  app.advanceSeconds(0.25);
  c.Play("c", 0.5);
  app.advanceSeconds(0.4);
  EXPECT_EQ(lab(c), "a") << "the first delayed play was cancelled";
  app.advanceSeconds(0.2);
  EXPECT_EQ(lab(c), "c");
  EXPECT_EQ(shown(c), "f2");
}

TEST_F(MovieClipTest, SharedSpritesPlaceTheAnimationAndScenesDrawThemOnSprites) {
  assets.templates["spark"] = json::parse(R"({"transform": {}, "components": [
      {"type": "MovieClipAsset", "sprites": ["f2", "f3"], "offsetPos": [1, 2, 0]},
      {"type": "SpriteRenderer"},
      {"type": "MovieClip2", "spritesAsset": ""}]})");
  GameObject* spark = engine::instantiateTemplate("spark", assets);
  // Four frames at two per picture reach the second sprite of the asset, f3. The offset of the
  // asset has become the object's local position.
  app.runFrames(4);
  EXPECT_EQ(spark->transform().localPosition().y, 2.0f);
  EXPECT_EQ(spark->GetComponent<engine::SpriteRenderer>()->sprite->name, "f3");

  // In asset mode the animation's own sprite list is ignored, so the clip made by default has
  // length 0 although f0 is given.
  MovieClip& shared = clip({{"spriteAssetMode", true}, {"sprites", {"f0"}}});
  EXPECT_EQ(shared.clips[0].frameLen, 0) << "asset mode without an asset has no sprites";
}

TEST_F(MovieClipTest, BadClipTablesAreNamedWithTheirTemplate) {
  struct Bad {
    json fields;
    const char* problem;
  };
  // These mistakes are found when the template is built, not when a clip is first played. Clips
  // are numbered from 0 in the messages, so "clip 0" is the first in the table.
  const std::vector<Bad> bad = {
      {{{"fps", 0}}, "field 'fps': must be above 0"},
      {{{"sprites", {"f0", "lost"}}}, "no sprite lost"},
      {{{"clips", {{{"lab", "a"}, {"frameLen", 1}, {"endToGoLab", "b"}}}}}, "goes on to 'b', which is no clip"},
      {{{"clips", {{{"lab", "a"}, {"frameLen", -1}}}}}, "clip 0: field 'frameLen'"},
      {{{"clips", {{{"lab", "a"}, {"loops", true}}}}}, "clip 0: field 'loops': unknown field"},
      {{{"clips", {{{"frameLen", 1}}}}}, "a clip needs a name"},
      {{{"clips", {{{"lab", "a"}, {"updateCallItem", "nowhere"}}}}}, "no object at path 'nowhere'"},
  };
  for (const Bad& b : bad) {
    try {
      clip(b.fields);
      ADD_FAILURE() << "loaded " << b.fields.dump();
    } catch (const engine::TemplateError& e) {
      EXPECT_THAT(e.what(), HasSubstr(b.problem));
      // The template's name must be in the message as well, since the field alone would not tell
      // which template to mend.
      EXPECT_THAT(e.what(), HasSubstr("fx"));
    }
  }
}

}  // namespace
