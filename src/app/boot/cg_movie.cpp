/*
 * Plays the chapter title when a login or a finished level node leaves the run before the first
 * node of a chapter. Both events come through the global dispatcher, and the handlers decide from
 * the levels model, not from the event's data.
 */
#include "app/boot/cg_movie.h"

#include <stdexcept>
#include <string>

#include "data/base_data.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/scene/template.h"
#include "run/levels_module.h"
#include "run/passport_module.h"

using kestrel::basic::EventDispatcher;
using kestrel::basic::Listener;
using modules::levels::LevelsEvent;
using modules::passport::PassportEvent;

namespace {
const modules::levels::LevelsModel& levels() { return *ModulesManager::levels->model; }
}  // namespace

void CgMovie::Awake() {
  EventDispatcher& global = EventDispatcher::globalDispatcher();
  global.AddEventListener(PassportEvent::EVENT_LOGIN, Listener::of(this, &CgMovie::onLogin));
  global.AddEventListener(LevelsEvent::FinishLevelNode, Listener::of(this, &CgMovie::onFinishLevelNode));
}

// Takes off the same two listeners that Awake added, so the dispatcher keeps no call into a
// destroyed component.
void CgMovie::OnDestroy() {
  EventDispatcher& global = EventDispatcher::globalDispatcher();
  global.RemoveEventListener(PassportEvent::EVENT_LOGIN, Listener::of(this, &CgMovie::onLogin));
  global.RemoveEventListener(LevelsEvent::FinishLevelNode, Listener::of(this, &CgMovie::onFinishLevelNode));
}

void CgMovie::onLogin(kestrel::basic::EventData&) {
  if (levels().currentNodeIndex.x == -1) playChapterTitle();
}

void CgMovie::onFinishLevelNode(kestrel::basic::EventData&) {
  // The table check matters after the last chapter, when the current chapter may have no row and
  // so gets no title.
  if (levels().currentNodeIndex.x == -1 && BaseData::LevelsBaseMap.contains(levels().currentChapter))
    playChapterTitle();
}

void CgMovie::playChapterTitle() {
  engine::PackResolver assets = ModulesManager::uiResolver();
  engine::GameObject* effect = nullptr;
  try {
    effect = engine::instantiateTemplate(kTemplate, assets);
  } catch (const std::exception& e) {
    // The title is decoration: a run goes on without it, and whoever announced the login or the
    // finished node must not fail for it.
    engine::Log::error(std::string("chapter title: ") + e.what());
    return;
  }
  if (engine::GameObject* titles = kestrel::ui::ViewChild<kChapterTitleChildren>("txtGroup").findIn(*effect)) {
    const int chapter = levels().currentChapter;
    // Chapters count from 1 and children from 0: chapter 2 shows child 1 and hides the rest.
    for (std::size_t i = 0; i < titles->children().size(); ++i)
      titles->child(i)->SetActive(static_cast<int>(i) + 1 == chapter);
  }
  engine::Destroy(effect, kLifetime);
}
