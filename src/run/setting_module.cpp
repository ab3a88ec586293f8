/*
 * Applies the player's settings and carries them to and from the store. The logic methods write a
 * value into the model and pass its effect on, to the presentation functions, the language pack
 * loader or the game clock. loadModel reads the stored texts through strict readers that throw on
 * bad content, then applies the values through those same methods. Language packs load in a
 * coroutine, which checks on waking whether its language is still wanted.
 */
#include "run/setting_module.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "frame/asset_bundle_manager.h"
#include "frame/global_coroutine.h"
#include "frame/modules_manager.h"
#include "platform/app.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/player_prefs.h"

namespace modules::setting {

namespace {
// The largest screen side a stored size may name, as the command line's --size allows.
constexpr int kMaxScreenSide = 7680;

SettingModel& model() { return *ModulesManager::setting->model; }

// The pack whose assets replace those of the interface pack for a language, or null.
const char* languagePack(int lanID) { return lanID == 1 ? "res_tc.abd" : lanID == 2 ? "res_en.abd" : nullptr; }

// The fields follow the stored order, with the music volume before the effect volume; SettingModel
// declares these two the other way round. readSettings fills them by position.
struct StoredSettings {
  float mainVolume, bgVolume, effectVolume;
  int lanID;
};

// Expects exactly four numbers: [1, 0.5, 0.8, 2] gives main 1, music 0.5, effects 0.8 and language
// 2, while [1, 1, 1] is refused.
StoredSettings readSettings(const std::string& text) {
  const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
  const std::string where = std::string("the stored \"") + SettingModule::kStoreKey + "\"";
  const auto number = [](const nlohmann::json& v) { return v.is_number(); };
  if (!stored.is_array() || stored.size() != 4 || !std::all_of(stored.begin(), stored.end(), number))
    throw std::runtime_error(where + " is not four numbers");
  // Runs one field's reader and puts the key and field name in front of its error, which by itself
  // does not know where the value came from.
  const auto checked = [&](std::size_t at, const char* field, auto read) {
    try {
      return read(stored[at]);
    } catch (const std::runtime_error& e) {
      throw std::runtime_error(where + " " + field + " " + e.what());
    }
  };
  const auto volume = [&](std::size_t at, const char* field) {
    return checked(at, field, [](const nlohmann::json& v) { return engine::json::storedUnitReal(v); });
  };
  // A braced list is evaluated from left to right, so the first bad field is the one reported.
  return {volume(0, "mainVolume"), volume(1, "bgVolume"), volume(2, "effectVolume"),
          // Its stored form writes the language as a number that is read back cut to a whole one.
          checked(3, "lanID", [](const nlohmann::json& v) {
            return engine::json::storedInt(v, engine::json::Fraction::truncated);
          })};
}
struct StoredWindow {
  WindowMode mode;
  ScreenSize size;
};

// Reads [mode, width, height]: [0, 1920, 1080] is a window of 1920 x 1080, and a mode of 3 is
// refused.
StoredWindow readWindow(const std::string& text) {
  const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
  const std::string where = std::string("the stored \"") + SettingModule::kWindowKey + "\"";
  if (!stored.is_array() || stored.size() != 3) throw std::runtime_error(where + " is not three numbers");
  const auto whole = [&](std::size_t at, const char* field, int low, int high) {
    int value = 0;
    try {
      value = engine::json::storedInt(stored[at]);
    } catch (const std::runtime_error& e) {
      throw std::runtime_error(where + " " + field + " " + e.what());
    }
    // Both limits are allowed values. For the mode this check comes before the cast to WindowMode,
    // so no number without an enumerator gets through.
    if (value < low || value > high)
      throw std::runtime_error(where + " " + field + " holds " + std::to_string(value) + ", outside " +
                               std::to_string(low) + ".." + std::to_string(high));
    return value;
  };
  // A side of 0 must pass, because 0 x 0 stands for the size the game started with.
  return {static_cast<WindowMode>(whole(0, "windowMode", 0, 2)),
          {whole(1, "width", 0, kMaxScreenSide), whole(2, "height", 0, kMaxScreenSide)}};
}

// The stored text is a bare number, which is valid JSON by itself. With three speeds, 1 to 3 are
// accepted and 4 is refused.
int readSpeed(const std::string& text) {
  const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
  const std::string where = std::string("the stored \"") + SettingModule::kSpeedKey + "\"";
  int speed = 0;
  try {
    speed = engine::json::storedInt(stored);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(where + " " + e.what());
  }
  if (speed < 1 || speed > SettingModel::kGameSpeeds)
    throw std::runtime_error(where + " holds " + std::to_string(speed) + ", outside 1.." +
                             std::to_string(SettingModel::kGameSpeeds));
  return speed;
}
}  // namespace

// Built on the first call and shared from then on. The reference is not const, so the screens can
// put their own functions in.
SettingsPresentation& settingsPresentation() {
  static SettingsPresentation presentation;
  return presentation;
}

// The model keeps the three factors apart and only the players get products: main 0.5 with effect
// 0.8 plays effects at 0.4. Moving the main volume therefore loses neither of the others.
void SettingLogic::setSoundsVolume(float main, float bg, float effect) {
  SettingModel& m = model();
  m.mainVolume = main;
  m.bgVolume = bg;
  m.effectVolume = effect;
  settingsPresentation().setVolume("effectSound", main * effect);
  settingsPresentation().setVolume("bgSound", main * bg);
}

// The language is stored before the load starts, because loadLanguagePack compares against it
// later. Until the new pack is ready, the previous one stays current.
void SettingLogic::changeOrLoadLanID(int lanID) {
  model().lanID = lanID;
  const char* pack = languagePack(lanID);
  if (!pack) {
    ModulesManager::currentLanAb = nullptr;
    return;
  }
  routines.start(loadLanguagePack(pack));
}

// The name is taken by value so that the coroutine owns it across the wait.
engine::Routine SettingLogic::loadLanguagePack(std::string pack) {
  engine::Log::info("loading lan " + pack);
  co_await kestrel::basic::AssetBundleManager::load(pack);
  // A pack that could not be opened was reported by the cache; a language chosen again while this
  // one loaded wins.
  std::shared_ptr<engine::Pack> loaded = kestrel::basic::AssetBundleManager::getOne(pack);
  const char* wanted = languagePack(model().lanID);
  // If language 1 is chosen and then 2, the first load wakes to find "res_en.abd" wanted and gives
  // up. After a return to the base language nothing is wanted, and the null test must come before
  // the comparison.
  if (!loaded || !wanted || pack != wanted) co_return;
  // Made current before the event, so listeners that fetch assets in response get the new pack.
  ModulesManager::currentLanAb = std::move(loaded);
  engine::Log::info("loaded lan " + pack);
  // The texts shown take the pack's fonts.
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(SettingEvent::LanChanged, kestrel::basic::Args{});
}

void SettingLogic::SetResolution(int width, int height) { settingsPresentation().fitScreen(width, height); }

void SettingLogic::setWindow(WindowMode mode, ScreenSize size) {
  SettingModel& m = model();
  m.windowMode = mode;
  m.resolution = size;
  settingsPresentation().setWindow(mode, size);
}

// Out-of-range speeds are pulled in, 0 to 1 and 9 to 3. Without a running app there is no clock to
// set, and the model alone takes the value.
void SettingLogic::setGameSpeed(int speed) {
  model().gameSpeed = std::clamp(speed, 1, SettingModel::kGameSpeeds);
  if (engine::App::running()) engine::App::current().clock().setTimeScale(model().gameSpeed);
}

void SettingModule::init() {
  createModelAndService();
  RegPanel<SettingPanel>();
}

// The order of the values in both arrays is what readSettings and readWindow rely on; change them
// together.
void SettingModule::saveModel() {
  const nlohmann::json stored = {model->mainVolume, model->bgVolume, model->effectVolume, model->lanID};
  engine::PlayerPrefs::SetString(kStoreKey, stored.dump());
  const nlohmann::json window = {static_cast<int>(model->windowMode), model->resolution.width, model->resolution.height};
  engine::PlayerPrefs::SetString(kWindowKey, window.dump());
  engine::PlayerPrefs::SetString(kSpeedKey, std::to_string(model->gameSpeed));
}

// Works on the stored text alone and needs no loaded model. Stored [0.5, 1, 1, 0] with language 2
// becomes [0.5, 1, 1, 2]. When nothing is stored, or the text is not an array of four, the volumes
// fall back to 1.
void SettingModule::storeLanguage(int lanID) {
  nlohmann::json stored = {1, 1, 1, lanID};
  if (engine::PlayerPrefs::HasKey(kStoreKey)) {
    const nlohmann::json old = nlohmann::json::parse(engine::PlayerPrefs::GetString(kStoreKey), nullptr, false);
    if (old.is_array() && old.size() == 4) stored = {old[0], old[1], old[2], lanID};
  }
  engine::PlayerPrefs::SetString(kStoreKey, stored.dump());
  engine::PlayerPrefs::Save();
}

// Resets the model to its defaults but carries the language over, so that a reload without stored
// settings does not switch it.
void SettingModule::loadModel() {
  const int lanID = model->lanID;
  *model = SettingModel();
  model->lanID = lanID;
  if (engine::PlayerPrefs::HasKey(kStoreKey)) {
    // The reader returns all four values or throws, so the model does not end up with half of
    // them.
    const StoredSettings stored = engine::PlayerPrefs::ReadText(kStoreKey, readSettings);
    model->mainVolume = stored.mainVolume;
    model->bgVolume = stored.bgVolume;
    model->effectVolume = stored.effectVolume;
    model->lanID = stored.lanID;
  }
  // Applied even when nothing was stored, so the defaults take effect too. The volumes go to
  // whatever functions the presentation holds at this moment; ones put in later do not hear of
  // them.
  logic->changeOrLoadLanID(model->lanID);
  logic->setSoundsVolume(model->mainVolume, model->bgVolume, model->effectVolume);
  // A window set on the settings screen comes back as it was left; otherwise the window stays as
  // the game was started.
  if (engine::PlayerPrefs::HasKey(kWindowKey)) {
    const StoredWindow window = engine::PlayerPrefs::ReadText(kWindowKey, readWindow);
    logic->setWindow(window.mode, window.size);
  }
  // Without a stored speed the clock is set back to 1, which also undoes a faster speed chosen
  // before the reload.
  logic->setGameSpeed(engine::PlayerPrefs::HasKey(kSpeedKey) ? engine::PlayerPrefs::ReadText(kSpeedKey, readSpeed) : 1);
}

}  // namespace modules::setting
