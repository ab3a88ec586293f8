/*
 * Checks background music, one-shot effects and the components that trigger them, by asking the
 * fixture's two audio sources what they play while simulated time advances. Music goes through
 * static functions of BgSoundManager, whose default clip and last name outlive a single call.
 * Effects share one source, so the tests tell sounds apart by clip length and by the moment the
 * source falls silent. Components are set up on hidden objects and then shown, because showing is
 * itself one of the events that can start a sound.
 */
#include <gtest/gtest.h>

#include "frame/commands.h"
#include "frame/module_enum.h"
#include "platform/log.h"
#include "support/clean_dispatchers.h"
#include "uikit/bg_sound_manager.h"
#include "uikit/effect_sound.h"
#include "uikit/ui_sound.h"
#include "uikit_fixture.h"

namespace {

using engine::AudioClip;
using engine::GameObject;
using ClipPtr = std::shared_ptr<const AudioClip>;

class MusicTest : public uikit_test::SoundTest {
 protected:
  // The manager's state is static and would leak from one test into the next, so it is cleared on
  // both ends.
  MusicTest() { forget(); }
  ~MusicTest() override { forget(); }

  static void forget() {
    BgSoundManager::defaultClip = nullptr;
    BgSoundManager::lastClipName.clear();
  }
  static void show(int moduleID) { kestrel::ui::ShowViewCmd(moduleID).execute(); }
  ClipPtr playing() const { return music->playingClip(); }

  testsupport::CleanDispatchers dispatchers;
  // clip() also enters the sound in the base class's map, so these tracks can be asked for by name
  // as well as by pointer.
  ClipPtr mapMusic = clip("bgm_map");
  ClipPtr battleMusic = clip("bgm_battle");
};

TEST_F(MusicTest, MusicAlreadyPlayingIsNotRestarted) {
  engine::Log::Capture log;
  // With looping off the track ends after 0.5 s, which makes a restart visible. The second request
  // comes at 0.3 s and the check at 0.6 s: left alone the track is over by then, restarted it
  // would run until 0.8 s.
  music->loop = false;
  const ClipPtr shortTrack = clip("bgm_short", 0.5);
  BgSoundManager::playSound(shortTrack);
  app.advanceSeconds(0.3);
  BgSoundManager::playSound(shortTrack);
  BgSoundManager::playSound(std::string("bgm_other_unheard_of"));  // logged, changes nothing
  app.advanceSeconds(0.3);
  EXPECT_FALSE(music->isPlaying()) << "the track started again instead of running on";

  // Once it has ended, asking for it plays it again.
  BgSoundManager::playSound(shortTrack);
  EXPECT_EQ(playing(), shortTrack);
}

TEST_F(MusicTest, PlayByNameSkipsEmptyAndLastNamesAndFallsBackToTheDefault) {
  // With nothing playing, setting the default starts it at once and records its name.
  BgSoundManager::setDefaultClip(mapMusic);
  EXPECT_EQ(playing(), mapMusic);
  EXPECT_EQ(BgSoundManager::lastClipName, "bgm_map");

  BgSoundManager::playSound(std::string("bgm_battle"));
  EXPECT_EQ(playing(), battleMusic);
  EXPECT_EQ(BgSoundManager::lastClipName, "bgm_battle");
  // An empty name leaves the current track alone, while the null clip below asks for the default;
  // the two are not interchangeable.
  BgSoundManager::playSound(std::string(""));
  EXPECT_EQ(playing(), battleMusic);

  BgSoundManager::playSound(ClipPtr{});
  EXPECT_EQ(playing(), mapMusic);
  EXPECT_EQ(BgSoundManager::lastClipName, "bgm_map");
}

TEST_F(MusicTest, UnknownMusicNamesAndAMissingSourceAreLogged) {
  engine::Log::Capture log;
  BgSoundManager::setDefaultClip(mapMusic);
  BgSoundManager::playSound(std::string("bgm_lost"));
  EXPECT_EQ(playing(), mapMusic);
  // Once its object is inactive the source no longer counts as available, so the request is logged
  // and nothing is played.
  music->gameObject().SetActive(false);
  BgSoundManager::playSound(battleMusic);
  EXPECT_EQ(log.errors(), (std::vector<std::string>{"music: sound 'bgm_lost' is in no sound pack",
                                                    "music 'bgm_battle': no active audio source tagged 'bgSound'"}));
}

TEST_F(MusicTest, ShowingTheMapBringsBackTheDefaultMusic) {
  BgSoundManager::setDefaultClip(battleMusic);
  BgSoundManager::setDefaultClip(mapMusic);  // replaces the earlier default and its listening
  BgSoundManager::playSound(std::string("bgm_battle"));

  // Showing the shop leaves the battle track running; only the levels view brings the default back
  // here.
  show(ModuleEnum::Shop);
  EXPECT_EQ(playing(), battleMusic);
  show(ModuleEnum::Levels);
  EXPECT_EQ(playing(), mapMusic);
  // The default was set twice, yet one handler is registered. A second one would make each showing
  // of the map be handled twice.
  EXPECT_EQ(dispatchers.global.HandlerMap.at(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW)->size(), 1u);
}

// An interface object whose music plays while it is shown.
class UISoundMusicTest : public MusicTest {
 protected:
  // Returns the panel still hidden. Its fields must be filled before the caller activates it,
  // because ON_ENABLE fires on activation and would otherwise find no clip.
  UISound* panelWith(const ClipPtr& track, bool isDefault) {
    GameObject* panel = GameObject::create("panel_event", nullptr, GameObject::Kind::Interface);
    panel->SetActive(false);
    auto* sound = panel->AddComponent<UISound>();
    sound->audio.clip = track;
    sound->eventType = UISound::EventType::ON_ENABLE;
    sound->bgSound = true;
    sound->isDefault = isDefault;
    return sound;
  }
};

TEST_F(UISoundMusicTest, MusicShownWithAnObjectHandsBackToTheDefaultOnlyAfterMoreThanATenthOfASecond) {
  struct Case {
    double shownSeconds;
    bool defaultAfter;
  };
  // After 0.05 s the hiding is ignored and the battle track stays; after 0.2 s it counts and the
  // default returns.
  for (const Case c : {Case{0.05, false}, Case{0.2, true}}) {
    SCOPED_TRACE(c.shownSeconds);
    BgSoundManager::setDefaultClip(mapMusic);
    GameObject& panel = panelWith(battleMusic, false)->gameObject();
    panel.SetActive(true);
    EXPECT_EQ(playing(), battleMusic);
    app.advanceSeconds(c.shownSeconds);
    panel.SetActive(false);
    EXPECT_EQ(playing(), c.defaultAfter ? mapMusic : battleMusic);
    engine::Destroy(&panel);
    app.runFrame();
  }
}

TEST_F(UISoundMusicTest, DefaultMusicShownWithAnObjectStaysAfterIt) {
  GameObject& panel = panelWith(mapMusic, true)->gameObject();
  panel.SetActive(true);
  EXPECT_EQ(BgSoundManager::defaultClip, mapMusic);
  BgSoundManager::playSound(battleMusic);
  app.advanceSeconds(0.5);
  // The panel was up for 0.5 s, well past the limit, yet hiding it does not touch the music: a
  // panel that supplies the default has nothing to hand back. The default returns with the map
  // view instead.
  panel.SetActive(false);
  EXPECT_EQ(playing(), battleMusic);
  show(ModuleEnum::Levels);
  EXPECT_EQ(playing(), mapMusic);
}

class EffectSoundTest : public uikit_test::SoundTest {
 protected:
  int effectsHeard() const { return effects->isPlaying() ? 1 : 0; }
  // Gives the clip by name, so the component has to look it up, and leaves the object hidden until
  // the caller shows it.
  EffectSound* soundObject(const char* clipName, float delay) {
    GameObject* go = GameObject::create("eff_hit");
    go->SetActive(false);
    auto* sound = go->AddComponent<EffectSound>();
    sound->audio.name = clipName;
    sound->delay = delay;
    return sound;
  }
  ClipPtr hit = clip("sfx_hit", 0.3);
  ClipPtr coin = clip("sfx_coin", 0.3);
};

TEST_F(EffectSoundTest, PlaysOnceOnTopOfOthersAndStopPrevCutsThem) {
  EffectSound::playSound(hit);
  EffectSound::playSound(std::string("sfx_coin"));
  EXPECT_TRUE(effects->isPlaying());
  app.advanceSeconds(0.2);
  // Both earlier sounds would end at 0.3 s. The new one starts at 0.2 s and lasts until 0.5 s, so
  // it must be heard at 0.4 s and the source must be silent at 0.55 s.
  EffectSound::playSound(hit, true);  // cuts both, then plays alone
  app.advanceSeconds(0.2);
  EXPECT_TRUE(effects->isPlaying()) << "the new sound was cut";
  app.advanceSeconds(0.15);
  EXPECT_FALSE(effects->isPlaying()) << "an old sound outlived the cut";
}

TEST_F(EffectSoundTest, NoClipOrAnEmptyNamePlaysNothing) {
  engine::Log::Capture log;
  EffectSound::playSound(ClipPtr{});
  EffectSound::playSound(std::string(""));
  EffectSound::playSound(std::string(""), true);
  EXPECT_FALSE(effects->isPlaying());
  // Asking for no sound is allowed, so unlike an unknown name it leaves nothing in the log.
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(EffectSoundTest, AnObjectPlaysItsSoundWhenShownAtOnceOrAfterItsDelay) {
  EffectSound* now = soundObject("sfx_hit", 0);
  now->gameObject().SetActive(true);
  EXPECT_TRUE(effects->isPlaying());
  app.advanceSeconds(0.5);
  ASSERT_FALSE(effects->isPlaying());

  EffectSound* later = soundObject("sfx_coin", 0.5f);
  later->gameObject().SetActive(true);
  // The checks fall at 0.45 s and 0.55 s, on either side of the 0.5 s delay, so they don't depend
  // on the exact frame in which the sound starts.
  app.advanceSeconds(0.45);
  EXPECT_FALSE(effects->isPlaying());
  app.advanceSeconds(0.1);
  EXPECT_TRUE(effects->isPlaying());
}

TEST_F(EffectSoundTest, AnObjectHiddenBeforeItsDelayPlaysNothing) {
  EffectSound* later = soundObject("sfx_coin", 0.5f);
  later->gameObject().SetActive(true);
  app.advanceSeconds(0.2);
  later->gameObject().SetActive(false);
  app.advanceSeconds(0.4);  // the sound would be playing now
  EXPECT_FALSE(effects->isPlaying());

  // Shown again, it counts its delay from the new showing.
  later->gameObject().SetActive(true);
  // The earlier showing had already used up 0.2 s. A delay that resumed from there would be due
  // after 0.3 s, so silence at 0.45 s proves that it began again.
  app.advanceSeconds(0.45);
  EXPECT_FALSE(effects->isPlaying());
  app.advanceSeconds(0.1);
  EXPECT_TRUE(effects->isPlaying());
}

TEST_F(EffectSoundTest, ASoundSwitchedOffBeforeItsDelayPlaysNothing) {
  EffectSound* later = soundObject("sfx_coin", 0.5f);
  later->gameObject().SetActive(true);
  app.advanceSeconds(0.2);
  // Only the component is switched off while its object stays active, so the pending sound must
  // depend on the component too.
  later->setEnabled(false);
  app.advanceSeconds(0.4);  // the sound would be playing now
  EXPECT_FALSE(effects->isPlaying());
}

TEST_F(EffectSoundTest, AnUnknownClipNameIsLoggedWithTheObject) {
  engine::Log::Capture log;
  // With a delay of 0 the failed lookup is reported during activation, before a frame has run.
  soundObject("sfx_missing", 0)->gameObject().SetActive(true);
  EXPECT_FALSE(effects->isPlaying());
  EXPECT_EQ(log.errors(),
            std::vector<std::string>{"EffectSound on 'eff_hit': sound 'sfx_missing' is in no sound pack"});
}

TEST_F(EffectSoundTest, UISoundPlaysItsEffectOnlyOnItsOwnEvent) {
  using E = UISound::EventType;
  struct Case {
    E type;
    bool onDown, onEnter, onShow, onHide;
  };
  // Each row pairs an event type with the one action that may sound.
  for (const Case c : {Case{E::ON_CLICK, true, false, false, false}, Case{E::ON_POINT_ENTER, false, true, false, false},
                       Case{E::ON_ENABLE, false, false, true, false}, Case{E::ON_DISABLE, false, false, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    GameObject* button = GameObject::create("btn_ok", nullptr, GameObject::Kind::Interface);
    button->SetActive(false);
    auto* sound = button->AddComponent<UISound>();
    sound->audio.clip = hit;
    sound->eventType = c.type;
    // Stops the source before acting, so that a sound heard afterwards comes from this action and
    // not from the 0.3 s clip of an earlier one.
    const auto heardAfter = [&](auto&& act) {
      effects->Stop();
      act();
      return effects->isPlaying();
    };
    EXPECT_EQ(heardAfter([&] { button->SetActive(true); }), c.onShow);
    // Takes the showing past a tenth of a second; without this the hiding below would not count
    // and the ON_DISABLE row would fail.
    app.advanceSeconds(0.2);
    EXPECT_EQ(heardAfter([&] { sound->OnPointerDown({}); }), c.onDown);
    EXPECT_EQ(heardAfter([&] { sound->OnPointerEnter({}); }), c.onEnter);
    EXPECT_EQ(heardAfter([&] { button->SetActive(false); }), c.onHide);
    // Shown and hidden within a tenth of a second: the hiding does not count.
    button->SetActive(true);
    // Silence is expected in each row, but it tells most for ON_DISABLE, which did sound after the
    // longer showing above.
    EXPECT_FALSE(heardAfter([&] { button->SetActive(false); }));
    engine::Destroy(button);
    app.runFrame();
  }
}

}  // namespace
