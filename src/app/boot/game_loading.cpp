#include "app/boot/game_loading.h"

#include <cmath>

#include "platform/app.h"
#include "platform/scene/game_object.h"
#include "platform/time.h"

std::function<float()> GameLoading::getProgress;
std::string GameLoading::allStep;

namespace {
constexpr float kTurnDegreesPerSecond = -5;
constexpr engine::Color kFailureColor{0.85f, 0.25f, 0.2f, 1};

// Templates are also built without an app (the template checks), and the screen goes with the app.
void setAppLoading(bool loading) {
  if (engine::App::running()) engine::App::current().setLoading(loading);
}
}  // namespace

std::string GameLoading::loadingText(double time) {
  std::string text = "Game Loading ";
  if (getProgress) text += std::to_string(static_cast<int>(getProgress() * 100)) + "%";
  text += allStep;
  text += std::string(static_cast<std::size_t>(static_cast<long long>(std::floor(time * 2)) % 4), '.');
  return text;
}

// Looked up when the screen is built, so that it reads right from its first frame and a boot that
// fails before the screen's first update can still show why.
void GameLoading::Awake() {
  setAppLoading(true);
  using Child = kestrel::ui::ViewChild<kGameLoadingChildren>;
  img_loading = Child("img_loading").findIn(gameObject());
  if (engine::GameObject* line = Child("txt_loading").findIn(gameObject()))
    txt_loading = line->GetComponent<engine::Text>();
  if (engine::Text* line = txt_loading.get()) line->text = loadingText(engine::Time::time());
}

void GameLoading::Update() {
  if (failed_) return;
  if (engine::GameObject* spinner = img_loading.get()) {
    engine::Transform& tf = spinner->transform();
    tf.setLocalRotation(tf.localRotation() + kTurnDegreesPerSecond * engine::Time::deltaTime());
  }
  if (engine::Text* line = txt_loading.get()) line->text = loadingText(engine::Time::time());
}

void GameLoading::OnDestroy() { setAppLoading(false); }

void GameLoading::showFailure(const std::string& message) {
  failed_ = true;
  setAppLoading(false);
  if (engine::Text* line = txt_loading.get()) {
    line->text = message;
    line->color = kFailureColor;
  }
}
